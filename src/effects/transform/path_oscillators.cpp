/*
 * Each of the three motions advances its own clock and derives the pose from it, rather than from
 * the pose of the frame before. The height change and the circle read their reference position
 * again at every enabling but let their clocks run on, while the swing sets its clock anew.
 */
#include "effects/transform/path_oscillators.h"

#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(ChangeYByTime, ENGINE_OWN(MyTransform), CanUpdate, MaxYOffset, MinYOffset, StartY, YCurve, CurveTime,
                MaxCurveTime, Lifetime)
ENGINE_DESCRIBE(CircleMovement, ENGINE_OWN(TargetTransform), CenterPosition, PrimaryAxisVector, SecondaryAxisVector,
                AngleSpeed, _currentAngle, ExternalComponentReset)
ENGINE_DESCRIBE(RotationSineFixedUpdate, ENGINE_OWN(TargetTransform), Min, Max, Curve, Period, PeriodOffsetFactor)

void ChangeYByTime::EachFrame() {
    if (!CanUpdate || Lifetime > MaxCurveTime) return;
    // Advancing before the offset is taken lets the frame that passes the limit still write, with
    // offset 0. With a limit of 0.6, going from 0.59 to 0.61 puts the transform back at StartY,
    // and later frames stop at the test above.
    Lifetime += engine::Time::Delta();
    MyTransform->SetPosition(MyTransform->Position().WithY(StartY + CurrentOffset()));
}

float ChangeYByTime::CurrentOffset() const {
    if (Lifetime > MaxCurveTime) return 0;
    const float progress = RepeatedProgress(Lifetime, CurveTime, PassRepeat::Restart);
    return engine::Lerp(MinYOffset, MaxYOffset, YCurve.Evaluate(progress));
}

void CircleMovement::EachFrame() {
    _currentAngle = engine::Repeat(_currentAngle + AngleSpeed * engine::Time::Delta(), 360);
    const float radians = _currentAngle * engine::DegreesToRadians;
    // At 0 degrees the offset is the whole primary axis, and at 90 the whole secondary one.
    const engine::Vector3 offset = PrimaryAxisVector * std::cos(radians) + SecondaryAxisVector * std::sin(radians);
    TargetTransform->SetPosition(CenterPosition + offset);
}

void RotationSineFixedUpdate::WhenCreated() {
    _minQ = engine::Quaternion::Euler(Min);
    _maxQ = engine::Quaternion::Euler(Max);
}

void RotationSineFixedUpdate::EachPhysicsStep() {
    _t += engine::Time::Delta();
    // With the default period and offset, the swing starts half way, reaches Max after half a
    // second and Min a second later.
    const float progress = RepeatedProgress(_t, Period, PassRepeat::Mirror);
    TargetTransform->SetLocalRotation(engine::Slerp(_minQ, _maxQ, Curve.Evaluate(progress)));
}

}  // namespace vantric
