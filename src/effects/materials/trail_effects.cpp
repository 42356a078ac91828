/*
 * Drives trails over time: a routine alternates emission on and off, and a per-frame update moves
 * the start colour's opacity along a cosine.
 */
#include "effects/materials/trail_effects.h"

#include "core/util/vector_utility_hyp.h"

namespace vantric {

namespace {

// Keeps the division by SinePeriod away from zero and negative periods.
constexpr float ShortestPeriod = 0.01f;

}  // namespace

ENGINE_DESCRIBE(SetTrailColor, ENGINE_OWN(Trail), SetColorFade, SetColor)
ENGINE_DESCRIBE(TrailEmissionController, ENGINE_OWN(Trail), TimeEnabled, TimeDisabled)
ENGINE_DESCRIBE(TrailGradientColorController, ENGINE_OWN(Trail), AlphaRange, SinePeriod)

engine::Routine TrailEmissionController::CRT(float secondsOn, float secondsOff) {
    while (true) {
        Trail->Emitting = true;
        co_await engine::Seconds(secondsOn);
        // Adds a last point before emission stops, so that the dash reaches the trail's present
        // position.
        Trail->AddPosition(Trail->GetTransform().Position());
        Trail->Emitting = false;
        co_await engine::Seconds(secondsOff);
    }
}

void TrailGradientColorController::EachFrame() {
    _currentTime += engine::Time::Delta();
    SinePeriod = std::max(SinePeriod, ShortestPeriod);
    // Shifts the cosine from -1..1 to 0..1: with a period of 3, time 0 gives 1 and time 1.5 gives
    // 0.
    const float pulse = std::cos(_currentTime * 2 * engine::Pi / SinePeriod) * 0.5f + 0.5f;
    Trail->SetStartColor(Trail->StartColor().WithAlpha(engine::Clamp01(VectorUtilityHyp::Lerp(AlphaRange, pulse))));
}

}  // namespace vantric
