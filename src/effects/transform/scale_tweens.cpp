/*
 * Animates a transform's scale through routines registered under the name "CRT". A public start
 * call restarts that routine, so a second call begins the motion again. RestartableScaleTween
 * makes a single pass, while the classes based on LoopingScaleTween supply their own CRT and run
 * until StopScaling. The pass helpers call back once a frame with a progress or a time, and the
 * callback turns it into a scale through the curve.
 */
#include "effects/transform/scale_tweens.h"

#include "effects/transform/timed_pass.h"
#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(RestartableScaleTween, ENGINE_OWN(TargetTransform), BaseScale, Curve, Duration, UseScaledTime,
                StartOnEnable, StartScale)
ENGINE_DESCRIBE(LoopingScaleTween, TargetTransform, StartScale, EndScale, Curve, Duration, StartOnEnable, StopOnDisable,
                StartScaling, StopScaling)
ENGINE_DESCRIBE(RepeatableScaleTween, UseMirroredSampling, UseScaledTime)
ENGINE_DESCRIBE(TwoPhaseScaleTween, InitialDelay, InitialDuration, InitialCurve, Delay, ResetToInitialScaleOnStop)

void RestartableScaleTween::WhenEnabled() {
    if (StartOnEnable) StartScale();
}

engine::Routine RestartableScaleTween::CRT() {
    co_await TimedPass(Duration, ScaledIf(UseScaledTime), [this](float progress) {
        TargetTransform->SetLocalScale(BaseScale * Curve.Evaluate(progress));
    });
    // TimedPass never shows a progress of 1, so the end is written here. The target lands on
    // BaseScale even if the curve ends at another factor.
    TargetTransform->SetLocalScale(BaseScale);
}

void LoopingScaleTween::WhenEnabled() {
    if (StartOnEnable) StartScaling();
}

void RepeatableScaleTween::WhenDisabled() {
    if (!StopOnDisable) return;
    // The routine is stopped before the scale is restored, so that no later step of it overwrites
    // StartScale.
    StopScaling();
    TargetTransform->SetLocalScale(StartScale);
}

engine::Routine RepeatableScaleTween::CRT() {
    return EndlessPass(ScaledIf(UseScaledTime), [this](float time) {
        // With a Duration of 0.25, a time of 0.3 is 1.2 passes: mirrored that is a progress of 0.8
        // on the way back, otherwise 0.2 of a new pass.
        const float progress = RepeatedProgress(time, Duration, MirroredIf(UseMirroredSampling));
        TargetTransform->SetLocalScale(engine::Lerp(StartScale, EndScale, Curve.Evaluate(progress)));
    });
}

void TwoPhaseScaleTween::StopScaling() {
    LoopingScaleTween::StopScaling();
    // A stop during the initial delay of the first run finds no saved scale and leaves the target
    // as it is.
    if (ResetToInitialScaleOnStop && _initialScale) TargetTransform->SetLocalScale(*_initialScale);
}

void TwoPhaseScaleTween::WhenDisabled() {
    // Goes through StopScaling, so ResetToInitialScaleOnStop also decides what being disabled does
    // to the scale.
    if (StopOnDisable) StopScaling();
}

engine::Routine TwoPhaseScaleTween::CRT() {
    if (InitialDelay > 0) co_await engine::Seconds(InitialDelay);
    // Read after the delay, so that changes made during the wait count, and before the pass, whose
    // callback dereferences it.
    _initialScale = TargetTransform->LocalScale();
    co_await TimedPass(InitialDuration, TimeBase::Scaled, [this](float progress) {
        TargetTransform->SetLocalScale(
            engine::LerpUnclamped(*_initialScale, StartScale, InitialCurve.Evaluate(progress)));
    });
    // Closes the gap that TimedPass leaves before 1; this is also the scale held during Delay.
    TargetTransform->SetLocalScale(StartScale);

    if (Delay > 0) co_await engine::Seconds(Delay);
    co_await EndlessPass(TimeBase::Scaled, [this](float time) {
        // Duration covers one way, so 0.25 gives a full swing there and back in 0.5 seconds.
        const float progress = RepeatedProgress(time, Duration, PassRepeat::Mirror);
        TargetTransform->SetLocalScale(engine::LerpUnclamped(StartScale, EndScale, Curve.Evaluate(progress)));
    });
}

}  // namespace vantric
