#pragma once

#include "modes/shardvolley/shardvolley_ball.h"
#include "modes/shardvolley/shardvolley_glass.h"

namespace vantric {

/// A glass's face: it yaws to watch the current ball, and opens its mouth wide when its glass is knocked off.
class ShardVolleyFaceController : public engine::Component {
public:
    /// The face; its parent is the glass.
    engine::Ref<engine::Transform> MyTransform;
    /// The ball being watched.
    engine::Ref<engine::Transform> CurrentTargetTransform;
    engine::Ref<ShardVolleyGlass> MyGlass;
    engine::Vector3 LookTargetPositionIfNoCurrentTarget{0, 0, 28};
    /// Turn gradually, else at once.
    bool UseRotationSpeed = true;
    /// Per second.
    float MaxYRotationSpeed = 30;
    /// Has no effect: the turning rate always follows the distance.
    bool VarySpeedByTargetDistance = true;
    /// Distances to the target that map onto SpeedRange.
    engine::Vector2 DistanceRange{1, 10};
    /// Multipliers of the turning rate at the near and the far distance.
    engine::Vector2 SpeedRange{1, 0.25f};
    engine::Ref<engine::Transform> CameraTransform;
    /// Marked faces watch the camera while their glass is off the turntable.
    bool UseRotationToCameraInAir = true;
    bool IsInAir = false;
    /// Set by the glass manager.
    bool IsChanceRollToWatchInCamera = false;
    engine::Ref<engine::Transform> MouthTransform;
    engine::Vector3 MouthLocalScaleRooted{0.1f, 0, 0.1f};
    engine::Vector3 MouthLocalScaleUnrooted{0.2f, 0, 0.2f};

    void OnHasParentChanged(bool isRooted);
    void OnCurrentBallChanged(engine::Ref<ShardVolleyBall> ball);
    void SetMouth(bool isRooted);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterFrame() override;

    engine::Vector3 TargetPosition() const;
    engine::Quaternion GoalRotation(engine::Vector3 target) const;
    float TurningRate(engine::Vector3 target) const;

    ENGINE_CLASS(ShardVolleyFaceController, engine::Component)
};

}  // namespace vantric
