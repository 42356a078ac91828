#pragma once

#include "engine/engine.h"

namespace vantric {

/// Moves a transform up and down by a curve for a while, once in its life, and then puts it back.
class ChangeYByTime : public engine::Component {
public:
    engine::Ref<engine::Transform> MyTransform;
    bool CanUpdate = true;
    float MaxYOffset = 0;
    float MinYOffset = -2;
    float StartY = 0;
    engine::Curve YCurve;
    /// Seconds of one run through the curve.
    float CurveTime = 0.6f;
    /// Seconds of the whole motion.
    float MaxCurveTime = 0.6f;
    float Lifetime = 0;

private:
    void WhenEnabled() override { StartY = MyTransform->Position().y; }
    void EachFrame() override;
    float CurrentOffset() const;

    ENGINE_CLASS(ChangeYByTime, engine::Component)
};

/// Leads a transform round the place where it was enabled. The lengths of the two axes are the radii.
class CircleMovement : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 CenterPosition;
    engine::Vector3 PrimaryAxisVector = engine::Vector3::Right;
    engine::Vector3 SecondaryAxisVector = engine::Vector3::Up;
    /// Degrees per second.
    float AngleSpeed = 90;

    void ExternalComponentReset() { TargetTransform = GetTransform(); }

private:
    void WhenEnabled() override { CenterPosition = TargetTransform->Position(); }
    void EachFrame() override;

    float _currentAngle = 0;

    ENGINE_CLASS(CircleMovement, engine::Component)
};

/// Swings a transform between two local rotations by a curve, in the physics steps.
class RotationSineFixedUpdate : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetTransform;
    // Euler angles, read when the component is created.
    engine::Vector3 Min{-60, 0, 0};
    engine::Vector3 Max{60, 0, 0};
    engine::Curve Curve = engine::Curve::EaseInOut();
    /// Seconds of one way.
    float Period = 1;
    /// How far along the way each enabling starts.
    float PeriodOffsetFactor = 0.5f;

private:
    void WhenCreated() override;
    void WhenEnabled() override { _t = Period * PeriodOffsetFactor; }
    void EachPhysicsStep() override;

    engine::Quaternion _minQ;
    engine::Quaternion _maxQ;
    float _t = 0;

    ENGINE_CLASS(RotationSineFixedUpdate, engine::Component)
};

}  // namespace vantric
