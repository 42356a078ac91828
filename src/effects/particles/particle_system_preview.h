#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"
#include "engine/particles/particle_renderer.h"

namespace vantric {

/// Shows one effect in a gallery, with its name, and plays again an effect that does not loop.
class ParticleSystemPreviewController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ParticleSystem;
    engine::Ref<engine::ParticleRenderer> ParticleSystemRenderer;
    engine::Ref<engine::MeshText> Text;
    bool SetTextByParticleSystemObjectAtRuntime = true;
    /// The replay waits this many times the start lifetime.
    float AutoLoopingTimeDelayFactor = 1.5f;
    /// Enabled only for effects that emit over distance.
    engine::Ref<engine::Component> DistanceEmissionComponent;
    engine::Ref<engine::Transform> ParticleSystemRootTransform;
    engine::Ref<engine::Canvas> Canvas;

    void Play();
    void Stop();
    void Cache();
    /// The first system and renderer on the object or below.
    void CacheParticleSystem();
    /// Each only into an empty slot: `m` as the material, `tm` as the trails' material.
    void SetMaterials(engine::Ref<engine::Material> m, engine::Ref<engine::Material> tm);
    void SetCanvasEnabled(bool value) { Canvas->SetEnabled(value); }

private:
    void WhenEnabled() override;
    void EachFrame() override;

    bool _shouldAutoLoop = false;
    /// Seconds of scaled time.
    float _loopingTime = 0;
    float _currentLoopingTime = 0;
    bool _isStopped = false;

    ENGINE_CLASS(ParticleSystemPreviewController, engine::Component)
};

/// Marks the scene of the effects gallery.
class ParticleSystemPreviewSceneManager : public engine::Component {
    ENGINE_CLASS(ParticleSystemPreviewSceneManager, engine::Component)
};

}  // namespace vantric
