/*
 * Checks how the camera manager converts screen to world, how the field of view follows speed, and
 * how a rig follows its target. SteadyRunner supplies fixed speeds, so the widened view settles at
 * a known value. The rig test mixes eased frames with ApplyInstant, which shows the goal behind
 * the easing.
 */
#include "core/services/camera_fov_by_speed.h"
#include "core/services/camera_manager.h"
#include "core/services/follow_target_transform_controller.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace vantric;
using GameCamera = GameTest;

/// Runs at half its range of speeds.
class SteadyRunner : public FovSpeedEntityMono {
    float GetFovMinSpeed() override { return 2; }
    float GetFovMaxSpeed() override { return 4; }
    float GetFovCurrentSpeed() override { return 3; }

    ENGINE_CLASS(SteadyRunner, FovSpeedEntityMono)
};

ENGINE_DESCRIBE(SteadyRunner)

TEST_F(GameCamera, TheManagerFindsTheCameraAndConverts) {
    Load(R"({"position": [1, 2, -10], "components": [{"class": "CameraManager"}, {"class": "Camera"}]})");
    EXPECT_THAT(CameraManager::Instance()->GetHorizontalScreenBorders(), IsNear2({-2.8125f, 2.8125f}));
    // The pixel is the middle of the top edge. With a 60-degree view from 10 units away it lies 10
    // * tan(30°) = 5.7735 above the camera's height of 2.
    EXPECT_THAT(CameraManager::Instance()->GetZ0WorldPosition({270, 960, 0}), IsNear({1, 7.7735f, 0}));
}

TEST_F(GameCamera, TheViewWidensWithSpeedUntilTheLevelIsUnset) {
    LoadGame(R"({"components": [{"class": "Camera"}, {"class": "CameraManager"}, {"class": "SteadyRunner"},
        {"class": "CameraFovBySpeed", "FovSpeedEntity": "."}]})");
    StartLevel();
    StepSeconds(2);
    // Speed 3 between 2 and 4 is half the range, which adds 7.5 to the usual 60.
    EXPECT_NEAR(engine::Camera::Main()->FieldOfView, 67.5f, 0.01f);
    Manager().GoToMenu();
    Step(5);
    EXPECT_EQ(engine::Camera::Main()->FieldOfView, 60);
}

TEST_F(GameCamera, ARigEasesAfterItsTargetAndGoesBackOnlyForANewOne) {
    const auto rig =
        Add<FollowTargetTransformController>(R"("CameraTransform": ".", "FollowMode": "Z", "CanMoveBackInZ": false)");
    const engine::Ref target = &Load(R"({"position": [5, 5, 60]})")->GetTransform();
    rig->SetTarget(target);
    Step();
    EXPECT_THAT(rig->GetTransform().Position(), IsNear({0, 0, 10}));
    target->SetPosition({5, 5, 40});
    // The goal stays at 60, the farthest the target has been, though the rig has only reached 10.
    // Setting the target again forgets it.
    rig->ApplyInstant();
    EXPECT_THAT(rig->GetTransform().Position(), IsNear({0, 0, 60}));
    rig->SetTarget(target);
    rig->ApplyInstant();
    EXPECT_THAT(rig->GetTransform().Position(), IsNear({0, 0, 40}));
}

}  // namespace
}  // namespace test
