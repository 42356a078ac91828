/*
 * Enabled settings push themselves onto a list on the stage and erase themselves when disabled, so
 * the last in the list counts, and disabling it brings back the one enabled before it.
 */
#include "engine/render/render_settings.h"

#include "engine/render/internal/stage.h"

namespace engine {

ENGINE_DESCRIBE(RenderSettings, AmbientSky, AmbientEquator, AmbientGround, SkyTop, SkyHorizon, SkyBottom, SkyMaterial,
                Fog, FogColor, FogMode, FogStart, FogEnd, FogDensity, ShadowDistance, ShadowResolution, AntiAliasing)

Ref<RenderSettings> RenderSettings::Current() {
    const std::vector<RenderSettings*>& running = GetSystem<Stage>().Settings;
    // Merely asking can thus add an object to the scene.
    return running.empty() ? SceneObject::Create("RenderSettings")->AddComponent<RenderSettings>() : running.back();
}

void RenderSettings::WhenEnabled() {
    GetSystem<Stage>().Settings.push_back(this);
}

void RenderSettings::WhenDisabled() {
    std::erase(GetSystem<Stage>().Settings, this);
}

}  // namespace engine
