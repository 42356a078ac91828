/*
 * Runs one effect of a gallery and replays it on a timer if it does not loop by itself. Enabling
 * the component fills the label and calls Cache, which derives the replay state from the particle
 * system; EachFrame then counts down and calls Play. Stop halts the countdown through _isStopped
 * until Play clears it.
 */
#include "effects/particles/particle_system_preview.h"

#include "effects/particles/particle_system_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(ParticleSystemPreviewController, ParticleSystem, ParticleSystemRenderer, Text,
                SetTextByParticleSystemObjectAtRuntime, AutoLoopingTimeDelayFactor, DistanceEmissionComponent,
                ParticleSystemRootTransform, Canvas, Play, Stop, Cache, CacheParticleSystem, SetMaterials,
                SetCanvasEnabled, _shouldAutoLoop, _loopingTime, _currentLoopingTime, _isStopped)
ENGINE_DESCRIBE(ParticleSystemPreviewSceneManager)

void ParticleSystemPreviewController::WhenEnabled() {
    if (SetTextByParticleSystemObjectAtRuntime) Text->SetText(ParticleSystem->GetSceneObject().Name());
    Cache();
}

void ParticleSystemPreviewController::Cache() {
    // A looping system needs no timer. After a change of system, loop flag or lifetime, Cache must
    // run again, as EachFrame uses only these copies.
    _shouldAutoLoop = !ParticleSystem->Loop;
    // A start lifetime of 2 with a factor of 1.5 gives a replay every 3 seconds.
    _loopingTime = _currentLoopingTime = AutoLoopingTimeDelayFactor * ParticleSystem->StartLifetime.Evaluate(0);
    if (DistanceEmissionComponent)
        DistanceEmissionComponent->SetEnabled(ParticleSystem->RateOverDistance.Multiplier() > 0);
}

void ParticleSystemPreviewController::CacheParticleSystem() {
    ParticleSystem = GetComponentInChildren<engine::ParticleSystem>();
    ParticleSystemRenderer = GetComponentInChildren<engine::ParticleRenderer>();
}

void ParticleSystemPreviewController::EachFrame() {
    if (!_shouldAutoLoop || _isStopped) return;
    _currentLoopingTime -= engine::Time::Delta();
    if (_currentLoopingTime >= 0) return;
    // Starts again from the full wait, so time overshot in this frame is not carried over.
    _currentLoopingTime = _loopingTime;
    Play();
}

void ParticleSystemPreviewController::Play() {
    _isStopped = false;
    // Stop leaves emission off, so playing alone would show nothing new.
    ParticleSystemUtilityHyp::SetEmissionEnabled(*ParticleSystem, true);
    ParticleSystem->Play(true);
}

void ParticleSystemPreviewController::Stop() {
    _isStopped = true;
    ParticleSystem->Stop(true);
    ParticleSystem->Clear(true);
    ParticleSystemUtilityHyp::SetEmissionEnabled(*ParticleSystem, false);
}

void ParticleSystemPreviewController::SetMaterials(engine::Ref<engine::Material> m, engine::Ref<engine::Material> tm) {
    engine::ParticleRenderer& renderer = *ParticleSystemRenderer;
    std::vector<engine::Ref<engine::Material>> slots = renderer.Materials();
    // An empty list gets one null slot, which the next line then fills.
    if (slots.empty()) slots.resize(1);
    if (!slots[0]) slots[0] = m;
    renderer.SetMaterials(slots);
    if (!renderer.TrailMaterial) renderer.TrailMaterial = tm;
}

}  // namespace vantric
