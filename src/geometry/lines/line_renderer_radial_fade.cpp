#include "geometry/lines/line_renderer_radial_fade.h"

#include "core/util/timed_loop.h"

namespace vantric {

ENGINE_DESCRIBE(LineRendererRadialFade, ENGINE_OWN(LR), UseScaledTime, Duration, DelayAfterDone, DeltaFromFrontToMid,
                DeltaFromMidToBack, ResetVisibility, StartFade)

void LineRendererRadialFade::ResetVisibility(bool isMidAlphaFull) {
    if (LR->ColorGradient.AlphaKeys().size() < 3) throw engine::Error("the line's gradient needs three alpha keys");
    _keys = LR->ColorGradient.AlphaKeys();
    _keys[1].Alpha = isMidAlphaFull ? 1 : 0;
    PlaceBand(0, DeltaFromFrontToMid, 2 * DeltaFromFrontToMid);
}

engine::Routine LineRendererRadialFade::FadeCRT() {
    constexpr float LastMiddle = 0.99f;
    ResetVisibility(true);
    for (TimedLoop loop(Duration, ScaledIf(UseScaledTime)); loop.IsRunning(); co_await engine::NextFrame()) {
        const float front = loop.Progress();
        PlaceBand(front - DeltaFromMidToBack, front - DeltaFromFrontToMid, front);
        loop.Advance();
    }
    PlaceBand(1 - DeltaFromMidToBack, LastMiddle, 1);
    if (DelayAfterDone > 0) {
        const engine::Wait delay =
            UseScaledTime ? engine::Seconds(DelayAfterDone) : engine::RealSeconds(DelayAfterDone);
        co_await delay;
    }
    ResetVisibility(true);
}

void LineRendererRadialFade::PlaceBand(float back, float middle, float front) {
    // A middle before 0 would be sorted ahead of the back, and the next fade would take the one for the other.
    _keys[0].Time = engine::Clamp01(back);
    _keys[1].Time = engine::Clamp01(middle);
    _keys[2].Time = front;
    LR->ColorGradient.SetAlphaKeys(_keys);
}

}  // namespace vantric
