/*
 * Writes a canvas group's alpha from coroutines, either along a curve or as on and off blinks.
 * Both keep a routine under a fixed name, by which the stop methods find it; nothing here keeps a
 * fade and a blink from writing to the same group at once.
 */
#include "ui/views/canvas_group_effects.h"

#include "core/util/timed_loop.h"

namespace vantric {

ENGINE_DESCRIBE(CanvasGroupAlphaFade, Duration, AlphaCurve, ENGINE_OWN(CanvasGroup), UseUnscaledTime, AllFadesToStop,
                StartTween, StopTween, StopAllFades)
ENGINE_DESCRIBE(BlinkData, TotalDurationFactor, BlinkCount, OnTimeFactor)
ENGINE_DESCRIBE(CanvasGroupBlink, CanvasGroup, DelayBeforeBlink, Duration, BlinkDataList, StartBlink, StopBlink,
                SetDuration, SetGroupVisible)

void CanvasGroupAlphaFade::StartTween() {
    // Comes before the start because the list may hold this fade itself, and a later stop would
    // end the new routine.
    StopAllFades();
    StartRoutine("TweenCRT", TweenCRT());
}

void CanvasGroupAlphaFade::StopAllFades() {
    for (const auto fade : AllFadesToStop) fade->StopTween();
}

engine::Routine CanvasGroupAlphaFade::TweenCRT() {
    for (TimedLoop loop(Duration, ScaledIf(!UseUnscaledTime)); loop.IsRunning(); loop.Advance()) {
        CanvasGroup->SetAlpha(AlphaCurve.Evaluate(loop.Progress()));
        co_await engine::NextFrame();
    }
    // Lands on the curve's end, whatever progress the last frame reached.
    CanvasGroup->SetAlpha(AlphaCurve.Evaluate(1));
}

engine::Routine CanvasGroupBlink::BlinkCRT() {
    co_await engine::Seconds(DelayBeforeBlink);
    for (size_t i = 0; i < BlinkDataList.size(); ++i) {
        const BlinkData blink = BlinkDataList[i];
        if (blink.BlinkCount <= 0) continue;
        // With Duration 1, a total factor of 0.5 and 2 blinks, a period is 0.25 s; an on factor of
        // 0.4 splits it into 0.1 s on and 0.15 s off.
        const float period = blink.TotalDurationFactor * Duration / static_cast<float>(blink.BlinkCount);
        const float onTime = blink.OnTimeFactor * period;
        const float offTime = (1 - blink.OnTimeFactor) * period;
        for (int count = 0; count < blink.BlinkCount; ++count) {
            CanvasGroup->SetAlpha(1);
            co_await engine::Seconds(onTime);
            CanvasGroup->SetAlpha(0);
            co_await engine::Seconds(offTime);
        }
    }
    co_await engine::NextFrame();
}

}  // namespace vantric
