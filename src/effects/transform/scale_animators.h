#pragma once

#include "engine/engine.h"

namespace vantric {

/// Moves its own scale towards a target at a steady speed.
class TargetScaleAnimation : public engine::Component {
public:
    /// Scale units per second.
    float AnimateSpeed = 1;
    engine::Vector3 TargetScale = engine::Vector3::One;
    /// Becomes the own transform when the component is created.
    engine::Ref<engine::Transform> TargetTransform;

private:
    void WhenCreated() override { TargetTransform = GetTransform(); }
    void EachFrame() override;

    ENGINE_CLASS(TargetScaleAnimation, engine::Component)
};

/// A repeating hop that squashes and stretches a transform.
class SquashStretch : public engine::Component {
public:
    bool UseSquashStretch = true;
    bool UsePosition = true;
    bool UseScale = true;
    engine::Ref<engine::Transform> ScaleTransform;
    /// 1 is squashed, 0 normal and -1 stretched.
    engine::Curve ScaleCurveOnMovement;
    float SingleScalingTime = 0.25f;
    engine::Curve PositionCurveOnMovement;
    engine::Vector3 StartLocalPosition;
    engine::Vector3 EndLocalPosition = engine::Vector3::Up;
    engine::Vector3 NormalScale_0 = engine::Vector3::One;
    engine::Vector3 SquashScale_1 = engine::Vector3::One;
    engine::Vector3 StretchScale_m1 = engine::Vector3::One;
    engine::Vector2 RandomTOffsetRange;
    /// Seconds, drawn at each enabling so that copies are out of step.
    float RandomTOffset = 0;

    void MoveProgress(float t);
    /// Goes back to the rest pose until `UseSquashStretch` is set again.
    void Stop();

private:
    void WhenEnabled() override;
    void EachFrame() override;

    ENGINE_CLASS(SquashStretch, engine::Component)
};

}  // namespace vantric
