/*
 * Runs each registered material through its gradient when a life is lost, with t going from the
 * danger end towards 1, the resting colour. A lost life restarts the named routine, which applies
 * one step per frame and finishes with a reset.
 */
#include "effects/colour/color_runtime_bridge_lives.h"

#include "core/flow/lives_controller.h"
#include "core/util/timed_loop.h"
#include "geometry/lines/gradient_utility_hyp.h"

namespace vantric {

namespace {

constexpr float DangerShare = 0.85f;

}  // namespace

ENGINE_DESCRIBE(ExtraBlinkSet, Gradient, Material)
ENGINE_DESCRIBE(ColorRuntimeBridgeLives, Instance, BlinkingDuration, ExtraBlinkSetList, StartBlinking, OnLifeLost,
                ResetBlinkingColor, AddExtraBlinkSet)

void ColorRuntimeBridgeLives::AddExtraBlinkSet(engine::Ref<engine::Material> material, engine::Color dangerColor,
                                               engine::Color okColor) {
    ExtraBlinkSetList.push_back({GradientUtilityHyp::GradFromColors(dangerColor, okColor, DangerShare, 1), material});
}

void ColorRuntimeBridgeLives::BeforeFirstFrame() {
    const auto lives = LivesController::Instance();
    if (!lives) return;
    // Puts the sets registered so far at t = 1, so they start in their resting colours; a set
    // added later keeps its material's colour until the next blink or reset.
    ResetBlinkingColor();
    lives->OnLifeLost.AddListener(this, &ColorRuntimeBridgeLives::OnLifeLost);
}

void ColorRuntimeBridgeLives::ApplyToAll(float t) const {
    for (const ExtraBlinkSet& set : ExtraBlinkSetList) set.Apply(t);
}

engine::Routine ColorRuntimeBridgeLives::BlinkingCRT() {
    for (TimedLoop loop(BlinkingDuration); loop.IsRunning(); loop.Advance()) {
        ApplyToAll(loop.Progress());
        co_await engine::NextFrame();
    }
    // Lands on exactly t = 1, whatever progress the last frame of the loop reached.
    ResetBlinkingColor();
}

}  // namespace vantric
