#include "modes/minor/slide_king_camera_movement.h"
#include "modes/minor/slide_king_drift.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A scene for SlideKing's car, which floats without gravity so that only its drive moves it.
class SlideKing : public SceneTest {
protected:
    Ref<DriftMovementBehaviour> Car() {
        const auto car = Load(R"({"name": "Car", "components": [{"class": "Rigidbody", "UseGravity": false},
            {"class": "DriftMovementBehaviour"}]})");
        return car->GetComponent<DriftMovementBehaviour>();
    }
};

TEST_F(SlideKing, ThrottlePushesAndSteeringTurnsBySpeed) {
    struct Case {
        Vector2 Input;
        float Heading;
        float Speed;
    };
    // One step of 0.02 s at a speed of 10 along z: a force of 100 on a mass of 1 adds 2 units a second.
    const Case cases[] = {{{1, 0.005f}, 0, 10}, {{1, 1}, 359, 12}, {{1, -1}, 1, 8}, {{0, 1}, 0, 12}};
    for (const auto& [input, heading, speed] : cases) {
        const auto car = Car();
        car->MyRigidbody->SetVelocity({0, 0, 10});
        car->ExternalInputDirection = input;
        TheWorld().Step(0.02);
        EXPECT_NEAR(car->GetTransform().Euler().y, heading, 0.01f) << input.x << ", " << input.y;
        EXPECT_NEAR(car->MyRigidbody->Velocity().z, speed, 0.01f) << input.x << ", " << input.y;
        Destroy(car->GetSceneObject());
    }
}

TEST_F(SlideKing, TheCameraPullsItsFocusInAndTurnsOnlyWithSpeed) {
    const auto car = Car();
    const auto camera = Load(R"({"name": "Camera", "components": [{"class": "SlideKingCameraMovement",
        "_rotationSpeed": 0}]})");
    auto& follow = *camera->GetComponent<SlideKingCameraMovement>();
    follow.ObjectToFollow = car->GetTransform();
    Step();
    EXPECT_THAT(camera->GetTransform().Rotation(), IsTurned({45, 0, 0}));

    // The car jumps 3 units: the focus is pulled to 1 unit from it, then drawn closer by a frame's centring.
    car->GetTransform().SetPosition({3, 0, 0});
    TheWorld().Step(FrameTime);
    const Vector3 look = Quaternion::Euler(45, 0, 0) * Vector3::Forward;
    const Vector3 focus = camera->GetTransform().Position() + look * 5;
    EXPECT_NEAR(Distance(focus, {3, 0, 0}), std::pow(0.5f, static_cast<float>(FrameTime)), 1e-3f);
    EXPECT_THAT(camera->GetTransform().Rotation(), IsTurned({45, 0, 0}));
}

}  // namespace
}  // namespace test
