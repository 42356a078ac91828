/*
 * Copies the scene's sky, ambient light and fog into a record and back, and uses this to lay a
 * preset over the scene for a while. The container fills its own record before it writes the
 * preset, and writes that record back when disabled. Both directions use the render settings
 * current at the time of the call.
 */
#include "effects/materials/lighting_settings.h"

namespace vantric {

ENGINE_DESCRIBE(LightingSettingsDataSerializable, SkyboxMaterial, SkyColor, EquatorColor, GroundColor, IsFogEnabled,
                FogColor, FogMode, FogDensity, FogStartDistance, FogEndDistance, Cache, Apply)
ENGINE_DESCRIBE(LightingSettingsDataSO, Data, Cache, Apply)
ENGINE_DESCRIBE(LightingSettingsDataContainerMono, ApplyOnEnable, CacheBeforeApply, ApplyCachedOnDisable, _cached, Data,
                Apply)

void LightingSettingsDataSerializable::Cache() {
    const engine::RenderSettings& scene = *engine::RenderSettings::Current();
    SkyboxMaterial = scene.SkyMaterial;
    SkyColor = scene.AmbientSky;
    EquatorColor = scene.AmbientEquator;
    GroundColor = scene.AmbientGround;
    IsFogEnabled = scene.Fog;
    FogColor = scene.FogColor;
    FogMode = scene.FogMode;
    FogDensity = scene.FogDensity;
    FogStartDistance = scene.FogStart;
    FogEndDistance = scene.FogEnd;
}

// Mirrors Cache field by field; a setting added to just one of them would not survive the round
// trip.
void LightingSettingsDataSerializable::Apply() const {
    engine::RenderSettings& scene = *engine::RenderSettings::Current();
    scene.SkyMaterial = SkyboxMaterial;
    scene.AmbientSky = SkyColor;
    scene.AmbientEquator = EquatorColor;
    scene.AmbientGround = GroundColor;
    scene.Fog = IsFogEnabled;
    scene.FogColor = FogColor;
    scene.FogMode = FogMode;
    scene.FogDensity = FogDensity;
    scene.FogStart = FogStartDistance;
    scene.FogEnd = FogEndDistance;
}

void LightingSettingsDataContainerMono::Apply() {
    if (CacheBeforeApply) {
        // Must come before the preset is written, or the record would hold the preset itself.
        _cached.Cache();
        _hasCached = true;
    }
    Data->Apply();
}

void LightingSettingsDataContainerMono::WhenEnabled() {
    if (ApplyOnEnable) Apply();
}

void LightingSettingsDataContainerMono::WhenDisabled() {
    // With ApplyOnEnable off and no call to Apply, the record still holds its defaults, white
    // ambient light and fog on; the flag keeps these off the scene.
    if (CacheBeforeApply && ApplyCachedOnDisable && _hasCached) _cached.Apply();
}

}  // namespace vantric
