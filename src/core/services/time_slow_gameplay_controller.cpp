/*
 * Runs a single slowdown at a time as a routine that samples a curve and writes the result to the
 * global time scale. The StartSlowdown overloads all lead to the one that takes SlowdownData.
 * Progress is measured in real time, since scaled time would be stretched by the very scale being
 * set. While paused, the scale is left untouched.
 */
#include "core/services/time_slow_gameplay_controller.h"

#include "core/util/timed_loop.h"
#include "core/util/vector_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(SlowdownData, ID, LerpCurve, Duration, ResetOnEnd, TimeScaleRange)
ENGINE_DESCRIBE(TimeSlowGameplayController, Instance, TimeCurve, TimeCurveRange, RealtimeSlowdownDuration,
                CanRestartSlowdown, SlowdownDataList, ENGINE_OVERLOAD(StartSlowdown),
                ENGINE_OVERLOAD(StartSlowdown, std::string), ENGINE_OVERLOAD(StartSlowdown, SlowdownData),
                ENGINE_OVERLOAD(StartSlowdown, engine::Curve, float, bool, float, float), StopSlowdown)

void TimeSlowGameplayController::StartSlowdown() {
    StartSlowdown(TimeCurve, RealtimeSlowdownDuration, true, TimeCurveRange.x, TimeCurveRange.y);
}

void TimeSlowGameplayController::StartSlowdown(const std::string& id) {
    for (const SlowdownData& data : SlowdownDataList) {
        // The search goes on after a match, so with CanRestartSlowdown on, the last entry with
        // this ID is the one that stays.
        if (data.ID == id) StartSlowdown(data);
    }
}

void TimeSlowGameplayController::StartSlowdown(engine::Curve curve, float duration, bool resetOnEnd, float lowValue,
                                               float highValue) {
    StartSlowdown(SlowdownData{{}, std::move(curve), duration, resetOnEnd, {lowValue, highValue}});
}

void TimeSlowGameplayController::StartSlowdown(const SlowdownData& data) {
    if (_slowdownCRT && !CanRestartSlowdown) return;
    // The old routine must end first, or two of them would write the time scale in turn.
    _slowdownCRT.Stop();
    _slowdownCRT = StartRoutine(SlowdownCRT(data));
}

void TimeSlowGameplayController::StopSlowdown() {
    _slowdownCRT.Stop();
    // Stopping leaves the scale wherever the curve had brought it, so normal speed is restored by
    // hand.
    SetScaleUnlessPaused(1);
}

void TimeSlowGameplayController::Stop() {
    // Must precede StopSlowdown, which would otherwise skip the return to 1.
    _isPaused = false;
    StopSlowdown();
}

void TimeSlowGameplayController::SetScaleUnlessPaused(float scale) const {
    if (!_isPaused) engine::Time::SetScale(scale);
}

// Takes its data by value because the routine outlives the call, and one overload passes a
// temporary.
engine::Routine TimeSlowGameplayController::SlowdownCRT(SlowdownData data) {
    TimedLoop loop(data.Duration, TimeBase::Real);
    // During a pause the test short-circuits and Advance is not called, so a pause cannot end the
    // slowdown.
    for (bool isUnderWay = loop.IsRunning(); isUnderWay; isUnderWay = _isPaused || loop.Advance()) {
        // A range of 0.2 to 1 and a curve value of 0.5 give a scale of 0.6.
        SetScaleUnlessPaused(VectorUtilityHyp::Lerp(data.TimeScaleRange, data.LerpCurve.Evaluate(loop.Progress())));
        co_await engine::NextFrame();
    }
    // Without ResetOnEnd the last scale stays in force until something else sets it.
    if (data.ResetOnEnd) SetScaleUnlessPaused(1);
}

}  // namespace vantric
