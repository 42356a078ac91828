/*
 * Checks how SafeEvent keeps its listeners: when they are added twice, removed unknown, changed
 * during a pass or destroyed.
 */
#include "core/events/safe_event.h"

#include "core/flow/lives_controller.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;
using SafeEvents = SceneTest;

TEST_F(SafeEvents, DuplicatesAndStrangersAreRefusedWithWarningsByArity) {
    const auto lives = Add<LivesController>(R"("CurrentLives": 9)");
    const auto misuse = [&](auto event, auto... arguments) {
        event.RemoveListener(lives, &LivesController::LoseALife);
        event.AddListener(lives, &LivesController::LoseALife);
        event.AddListener(lives, &LivesController::LoseALife);
        event.Invoke(arguments...);
        // The counts run on over the three calls below: one argument warns of both misuses, two
        // arguments of the duplicate alone, and none of neither.
        return std::pair(Logged("Prevented adding duplicate listener."),
                         Logged("Prevented removing non-existant listener."));
    };
    EXPECT_EQ(misuse(SafeEvent<>()), std::pair(0, 0));
    EXPECT_EQ(misuse(SafeEvent<int>(), 1), std::pair(1, 1));
    EXPECT_EQ(misuse(SafeEvent<int, int>(), 1, 2), std::pair(2, 1));
    // One life lost per event, 9 to 6, shows that the duplicate is refused even where no warning
    // is logged.
    EXPECT_EQ(lives->CurrentLives, 6);
}

TEST_F(SafeEvents, APassCallsThoseSubscribedWhenItBegan) {
    SafeEvent<> event;
    std::string calls;
    const engine::Listener<> b = [&] { calls += "b"; };
    const engine::Listener<> c = [&] { calls += "c"; };
    event.AddListener([&] {
        calls += "a";
        event.RemoveListener(b);
        event.AddListener(c);
    });
    event.AddListener(b);
    event.Invoke();
    event.Invoke();
    event.ClearDelegate();
    event.Invoke();
    // The first pass still calls b, which a has just removed, and leaves out the new c; the second
    // calls a and c. ClearDelegate silences the third, yet the count stays 2.
    EXPECT_EQ(calls, "abac");
    EXPECT_EQ(event.GetListenerCount(), 2);
}

TEST_F(SafeEvents, AListenerWhoseObjectIsDestroyedIsSkipped) {
    SafeEvent<int> event;
    const auto lives = Add<LivesController>();
    event.AddListener(lives, &LivesController::SetNewLives);
    engine::Destroy(lives);
    // The step lets the destruction take effect before the event is invoked.
    Step();
    event.Invoke(1);
    EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
}  // namespace test
