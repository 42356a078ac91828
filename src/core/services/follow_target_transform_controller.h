#pragma once

#include "core/flow/gameplay_behaviour_base.h"

namespace vantric {

/// The axes on which a rig follows.
enum class FollowType { AllAxes, YZ, Z, Y, X, XZ, XY };
ENGINE_ENUM(FollowType, AllAxes, YZ, Z, Y, X, XZ, XY)

/// Moves a camera rig after a target. With `IsSelfUpdating` it follows outside gameplay too.
class FollowTargetTransformController : public GameplayBehaviourBaseUpdateable {
public:
    /// What is moved.
    engine::Ref<engine::Transform> CameraTransform;
    float CameraFollowLerpSpeed = 10;
    /// Otherwise it follows in each physics step.
    bool UseLateUpdate = true;
    bool IsInstant = false;
    bool UsePositionOffset = false;
    engine::Vector3 PositionOffset;

    bool UseRotationFollow = false;
    engine::Ref<engine::Transform> RotationFollowTransform;
    engine::Vector3 RotationFollowAngleOffset{60, 0, 0};
    /// The Euler angles to which ApplyRotationCorrection turns.
    engine::Vector3 CorrectRotation;
    float CorrectRotationTime = 1;
    engine::Curve CorrectRotationCurve = engine::Curve::EaseInOut();

    FollowType FollowMode = FollowType::AllAxes;
    bool CanMoveBackInX = true;
    bool CanMoveBackInY = true;
    bool CanMoveBackInZ = true;
    /// On the axes on which it cannot move back.
    engine::Vector3 MaxPositionReached;

    engine::Ref<engine::Transform> Target() const { return _target; }
    /// Lets the rig move back as far as the new target.
    void SetTarget(engine::Ref<engine::Transform> target);

    void Setup() override;
    void Stop() override;
    void CustomUpdate() override {}

    void Apply(bool isInstant);
    void ApplyInstant() { Apply(true); }
    void UpdatePosition();
    void ApplyRotationCorrection() { StartRoutine("CorrectRotationCRT", CorrectRotationCRT()); }

private:
    void AfterFrame() override;
    void EachPhysicsStep() override;
    engine::Vector3 AdvanceGoal();
    engine::Routine CorrectRotationCRT();

    engine::Ref<engine::Transform> _target;

    ENGINE_CLASS(FollowTargetTransformController, GameplayBehaviourBaseUpdateable)
};

}  // namespace vantric
