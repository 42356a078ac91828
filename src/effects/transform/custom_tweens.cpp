/*
 * Runs each move as a routine: the ends are worked out once, `TimedPass` feeds progress to a
 * lambda that writes the pose, and a last write after the pass sets the final value. The one-shot
 * tweens share the start and stop of their base, while the axis slide loops until its component is
 * disabled. The curve is read at each write, so a change to it during a pass shows at once.
 */
#include "effects/transform/custom_tweens.h"

#include "effects/transform/timed_pass.h"

namespace vantric {

ENGINE_DESCRIBE(CustomTransformTween, ENGINE_OWN(TransformToTween), Curve, Duration, Tween, StopTween)
ENGINE_DESCRIBE(CustomPositionTween, UseLocalPosition, UseTransformPositionAsStartPosition, UseEndStartDeltaAsOffset,
                StartPosition, EndPosition)
ENGINE_DESCRIBE(CustomRotationTween, UseScaledTime, UseRotationEuler, UseLocalRotation,
                UseTransformRotationAsStartRotation, StartRotationEuler, EndRotationEuler)
ENGINE_DESCRIBE(CustomScaleTween, UseTransformScaleAsStartScale, UseEndStartDeltaAsOffset, StartScale, EndScale,
                ShouldReverse)
ENGINE_DESCRIBE(TweenAxisPositionDelayed, ENGINE_OWN(TargetTransform), InitialPosition, Axis, Offset, Curve,
                DurationForward, DurationForwardWait, DurationBackward, DurationBackwardWait, UseLocalPosition,
                UseLocalDirection, ResetOnDisable, CurrentAxis, SetPosition)

engine::Routine CustomPositionTween::TweenCRT() {
    const engine::Vector3 start = UseTransformPositionAsStartPosition ? Target().Position() : StartPosition;
    // From a start of 10 with `StartPosition` 0 and `EndPosition` 3, the offset mode gives a delta
    // of 3 and leads to 13. Without it the delta is -7 and leads to 3.
    const engine::Vector3 delta = EndPosition - (UseEndStartDeltaAsOffset ? StartPosition : start);
    co_await TimedPass(Duration, TimeBase::Scaled, [this, start, delta](float progress) {
        if (TransformToTween) Target().SetPosition(start + delta * Curve.Evaluate(progress));
    });
    Target().SetPosition(start + delta * Curve.Evaluate(1));
}

engine::Routine CustomRotationTween::TweenCRT() {
    const auto start =
        UseTransformRotationAsStartRotation ? Target().Rotation() : engine::Quaternion::Euler(StartRotationEuler);
    const auto end = engine::Quaternion::Euler(EndRotationEuler);
    co_await TimedPass(Duration, ScaledIf(UseScaledTime), [this, start, end](float progress) {
        if (!TransformToTween) return;
        const float share = Curve.Evaluate(progress);
        // Blending the angles from 350 to 10 passes through 180 at the halfway point.
        Target().SetRotation(UseRotationEuler
                                 ? engine::Quaternion::Euler(engine::Lerp(StartRotationEuler, EndRotationEuler, share))
                                 : engine::Slerp(start, end, share));
    });
    Target().SetRotation(end);
}

engine::Routine CustomScaleTween::TweenCRT() {
    engine::Vector3 start = UseTransformScaleAsStartScale ? TransformToTween->LocalScale() : StartScale;
    // From a scale of 2 with `StartScale` 1 and `EndScale` 1.5, the offset mode ends at 2 + 1.5 -
    // 1 = 2.5.
    engine::Vector3 end = UseEndStartDeltaAsOffset ? start + EndScale - StartScale : EndScale;
    // Swapped only once both ends are known, so that a reversed pass covers the same range and the
    // last write lands on the start scale.
    if (ShouldReverse) std::swap(start, end);
    co_await TimedPass(Duration, TimeBase::Scaled, [this, start, end](float progress) {
        if (TransformToTween)
            TransformToTween->SetLocalScale(engine::LerpUnclamped(start, end, Curve.Evaluate(progress)));
    });
    TransformToTween->SetLocalScale(end);
}

void TweenAxisPositionDelayed::WhenEnabled() {
    // Read again at each enabling: without `ResetOnDisable`, a slide that was cut short makes the
    // place where it stopped its new origin.
    InitialPosition = TransformPose(TargetTransform, UseLocalPosition).Position();
    CurrentAxis = UseLocalDirection ? TargetTransform->TransformDirection(Axis) : Axis;
    // The offset and the waits are copied into the routine, so changes to them count from the next
    // enabling, while the durations are read at the start of each leg.
    StartRoutine("CRT", CRT(CurrentAxis * Offset, DurationForwardWait, DurationBackwardWait));
}

void TweenAxisPositionDelayed::WhenDisabled() {
    // The routine stops first, so that it cannot write over the restored position.
    StopRoutine("CRT");
    if (ResetOnDisable) SetPosition(InitialPosition);
}

engine::Routine TweenAxisPositionDelayed::CRT(engine::Vector3 offset, float forwardWait, float backwardWait) {
    const auto slideOut = [this, offset](float progress) {
        SetPosition(InitialPosition + offset * Curve.Evaluate(progress));
    };
    // Runs the same curve backwards: a progress of 0.25 on the way back shows the place of 0.75 on
    // the way out.
    const auto slideBack = [slideOut](float progress) { slideOut(1 - progress); };
    while (true) {
        co_await TimedPass(DurationForward, TimeBase::Scaled, slideOut);
        // Puts the target exactly on the far end for the pause, whatever the curve gives at 1.
        SetPosition(InitialPosition + offset);
        co_await engine::Seconds(forwardWait);

        co_await TimedPass(DurationBackward, TimeBase::Scaled, slideBack);
        SetPosition(InitialPosition);
        co_await engine::Seconds(backwardWait);
    }
}

}  // namespace vantric
