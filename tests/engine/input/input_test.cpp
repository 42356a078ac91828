/*
 * Feeds pointer events to Input and checks what it reports after each Step; an event stays unseen
 * until the next step.
 */
#include "engine/input/input.h"

#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using Pointer = SceneTest;

TEST_F(Pointer, HeldIncludesThePressFrameAndNotTheReleaseFrame) {
    Press({10, 20});
    EXPECT_FALSE(Input::IsHeld());
    Step();
    EXPECT_TRUE(Input::WasPressed() && Input::IsHeld());
    MovePointer({15, 20});
    Step();
    EXPECT_FALSE(Input::WasPressed());
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Moved);
    EXPECT_THAT(Input::Touches()[0].Movement, IsNear2({5, 0}));
    Release();
    Step();
    EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld());
    Step();
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(Pointer, ATapWithinOneFrameIsNotLost) {
    Press({1, 1});
    Release();
    Step();
    EXPECT_TRUE(Input::WasPressed() && Input::WasReleased());
    // A touch has one phase a frame, so it reads Began here and Ended a step later, although both
    // flags are already set.
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace test
