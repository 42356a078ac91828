#pragma once

#include "effects/transform/transform_pose.h"

namespace vantric {

/// The base of the tweens that lead a transform once from a start value to an end value.
class CustomTransformTween : public engine::Component {
public:
    engine::Ref<engine::Transform> TransformToTween;
    engine::Curve Curve = engine::Curve::EaseInOut();
    float Duration = 0.5f;

    /// A pass that is still running goes on beside the new one; the newer one writes last.
    void Tween() { StartRoutine("TweenCRT", TweenCRT()); }
    void StopTween() { StopRoutine("TweenCRT"); }

private:
    virtual engine::Routine TweenCRT() = 0;

    ENGINE_CLASS(CustomTransformTween, engine::Component)
};

/// Moves a transform. The curve may overshoot, and the move ends where the curve does.
class CustomPositionTween : public CustomTransformTween {
public:
    bool UseLocalPosition = false;
    bool UseTransformPositionAsStartPosition = true;
    /// Moves by the way from `StartPosition` to `EndPosition`, wherever it starts.
    bool UseEndStartDeltaAsOffset = false;
    engine::Vector3 StartPosition;
    engine::Vector3 EndPosition;

private:
    engine::Routine TweenCRT() override;
    TransformPose Target() const { return {TransformToTween, UseLocalPosition}; }

    ENGINE_CLASS(CustomPositionTween, CustomTransformTween)
};

/// Turns a transform, and ends exactly on the end rotation.
class CustomRotationTween : public CustomTransformTween {
public:
    bool UseScaledTime = true;
    /// Blends the angles, which may go the long way round, and then always starts at `StartRotationEuler`.
    bool UseRotationEuler = false;
    bool UseLocalRotation = false;
    bool UseTransformRotationAsStartRotation = true;
    engine::Vector3 StartRotationEuler;
    engine::Vector3 EndRotationEuler;

private:
    engine::Routine TweenCRT() override;
    TransformPose Target() const { return {TransformToTween, UseLocalRotation}; }

    ENGINE_CLASS(CustomRotationTween, CustomTransformTween)
};

/// Scales a transform. The curve may overshoot, and the pass ends exactly on the end scale.
class CustomScaleTween : public CustomTransformTween {
public:
    bool UseTransformScaleAsStartScale = false;
    /// Grows by the difference from `StartScale` to `EndScale`, wherever it starts.
    bool UseEndStartDeltaAsOffset = false;
    engine::Vector3 StartScale;
    engine::Vector3 EndScale;
    bool ShouldReverse = false;

private:
    engine::Routine TweenCRT() override;

    ENGINE_CLASS(CustomScaleTween, CustomTransformTween)
};

/// While it is enabled, slides a transform out along an axis and back, with a pause at each end.
class TweenAxisPositionDelayed : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 InitialPosition;
    engine::Vector3 Axis = engine::Vector3::Right;
    float Offset = 5;
    engine::Curve Curve = engine::Curve::EaseInOut();
    float DurationForward = 1;
    float DurationForwardWait = 1;
    float DurationBackward = 1;
    float DurationBackwardWait = 1;
    bool UseLocalPosition = false;
    /// Takes `Axis` in the target's axes as they are at the enabling.
    bool UseLocalDirection = false;
    bool ResetOnDisable = false;
    engine::Vector3 CurrentAxis;

    void SetPosition(engine::Vector3 p) { TransformPose(TargetTransform, UseLocalPosition).SetPosition(p); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    engine::Routine CRT(engine::Vector3 offset, float forwardWait, float backwardWait);

    ENGINE_CLASS(TweenAxisPositionDelayed, engine::Component)
};

}  // namespace vantric
