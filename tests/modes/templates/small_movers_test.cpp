/*
 * Checks a 2D mover that wraps round along one axis, a free-flight camera steered by fed keys and
 * pointer moves, and a component that sets the time scale to 0.
 */
#include "engine/input/input.h"
#include "modes/templates/movement_2d.h"
#include "modes/templates/pc_movement_rotation_controller.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

using SmallMovers = SceneTest;

TEST_F(SmallMovers, TheAxisMoverWrapsAtTheUpperLimitOnly) {
    // With 0.05 seconds a step, 7.99 + 2 × 0.05 = 8.09 passes the upper limit and comes out on the
    // left, while -8.09 on the other side stays as it is.
    const std::tuple<float, float, float> cases[] = {{7.99f, 2, -7.82f}, {-7.99f, -2, -8.09f}, {0, 2, 0.1f}};
    for (const auto& [from, speed, to] : cases) {
        const auto mover = Load(R"({"name": "Mover", "position": [0, 3, 5], "components": [{"class": "Rigidbody2D"},
            {"class": "Movement2DAxisStraightWrap"}]})")
                               ->GetComponent<Movement2DAxisStraightWrap>();
        // The 2D body knows no depth, so z is 0 here although the object keeps its z of 5, also
        // through MoveTo below.
        EXPECT_THAT(mover->InitialPosition, IsNear({0, 3, 0}));
        mover->RB->SetPosition({from, 3});
        mover->Speed = speed;
        mover->CustomUpdate(0.05f);
        EXPECT_THAT(mover->GetTransform().Position(), IsNear({to, 3, 5})) << from << " at " << speed;

        int told = 0;
        mover->OnAfterMove.AddListener(mover.Get(), [&told] { ++told; });
        mover->MoveTo({1, 2, 9});
        EXPECT_THAT(mover->GetTransform().Position(), IsNear({1, 2, 5}));
        EXPECT_EQ(told, 1);
        Destroy(mover->GetSceneObject());
    }
}

TEST_F(SmallMovers, TheFreeFlightCameraBoostsAndTurnsOnlyAfterThePress) {
    const auto camera = Load(R"({"name": "Camera", "components": [{"class": "PCMovementRotationController"}]})");
    InputFeed::SetKey(Key::W, true);
    InputFeed::SetKey(Key::LeftShift, true);
    const float start = camera->GetTransform().Position().z;
    StepSeconds(1);
    // 25 × (1 + seconds held): a second of it covers about 25 × 1.5 units.
    EXPECT_NEAR(camera->GetTransform().Position().z - start, 37.5f, 0.5f);
    // After four seconds the formula would give 25 × 5 = 125 units a second. The 100 measured
    // below shows that the boost stops growing at four times the speed.
    StepSeconds(3);
    const float before = camera->GetTransform().Position().z;
    Step();
    EXPECT_NEAR(camera->GetTransform().Position().z - before, 100 * FrameTime, 1e-3f);
    InputFeed::SetKey(Key::LeftShift, false);
    InputFeed::SetKey(Key::W, false);

    InputFeed::MovePointer({100, 100});
    Step();
    InputFeed::MovePointer({140, 100});
    // The pointer jumps by 40 in the very frame of the press, and that jump must not turn the
    // camera. The next move of (40, 20) does, at a quarter of a degree per unit: 10 sideways and 5
    // upwards.
    InputFeed::SetButton(PointerButton::Right, true);
    Step();
    EXPECT_THAT(camera->GetTransform().Rotation(), IsTurned({0, 0, 0}));
    InputFeed::MovePointer({180, 120});
    Step();
    EXPECT_THAT(camera->GetTransform().Rotation(), IsTurned({-5, 10, 0}));

    Add<TimeScaleTest>();
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace test
