#pragma once

#include "core/flow/gameplay_behaviour_base.h"

namespace vantric {

/// Lifts and turns a row of objects one after another, in a wave that runs across the world at a set pace.
class DirectionalWaveAnimationController : public GameplayBehaviourBase {
public:
    /// Seconds of scaled time before the wave.
    float AnimationPreDelay = 0.25f;
    /// Seconds of each target's own movement.
    float AnimationDuration = 1;
    engine::Curve AnimationCurvePosition;
    /// Seconds of delay for each world unit along each axis.
    engine::Vector3 PositionBasedOffset{0.25f, 0, 0.25f};
    /// The displacement at a curve value of 1.
    engine::Vector3 AnimationPositionOffset = engine::Vector3::Up;
    bool UseAnimationCurveRotation = true;
    engine::Curve AnimationCurveRotation;
    /// Degrees at a curve value of 1.
    float AnimationCurveRotationAmplitude = 720;
    /// How much of the turn goes about each Euler axis.
    engine::Vector3 AnimationCurveRotationDirection = engine::Vector3::Right;
    std::vector<engine::Ref<engine::Transform>> TargetTransforms;

    /// Another call while a wave runs starts a second one over it.
    void StartAnimation() { StartRoutine("AnimationCRT", AnimationCRT()); }
    void Setup() override {}
    void Unsetup(bool /*isQuittingGameplay*/) override { StopRoutine("AnimationCRT"); }

private:
    engine::Routine AnimationCRT();
    void Pose(engine::Transform& target, engine::Vector3 start, float localTime) const;

    ENGINE_CLASS(DirectionalWaveAnimationController, GameplayBehaviourBase)
};

}  // namespace vantric
