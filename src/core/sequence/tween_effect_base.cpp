/*
 * A timed step runs two things side by side: the showing of values, frame by frame in CRT, and the
 * moment of completion, which Completion() selects. With no duration the end is shown at once.
 */
#include "core/sequence/tween_effect_base.h"

#include "core/util/timed_loop.h"

namespace vantric {

ENGINE_DESCRIBE(TimedEffectBase, _duration, _customExecuteDelay)
ENGINE_DESCRIBE(TweenEffectBase, _curve, _executionType)

void TimedEffectBase::CustomExecute() {
    if (_duration > 0) {
        StartRoutine("CRT", CRT());
    } else {
        PreCRTCache();
        PostCRTExecute();
    }
    // The delay counts alongside CRT, not after it: with duration 0.5 and delay 0.25 the step
    // completes halfway through.
    if (Completion() == ExecutionType::UseCustomExecuteDelay) StartRoutine("CRT2", CRT2());
    if (Completion() == ExecutionType::ExecuteImmediately) Complete();
}

engine::Routine TimedEffectBase::CRT() {
    PreCRTCache();
    for (TimedLoop loop(_duration); loop.IsRunning(); co_await engine::NextFrame()) {
        ShowAt(loop.Progress());
        loop.Advance();
    }
    PostCRTExecute();
}

engine::Routine TimedEffectBase::CRT2() {
    co_await engine::Seconds(_customExecuteDelay);
    Complete();
}

void TimedEffectBase::PostCRTExecute() {
    ShowEnd();
    if (Completion() == ExecutionType::UseDurationToExecute) Complete();
}

}  // namespace vantric
