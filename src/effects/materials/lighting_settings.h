#pragma once

#include "engine/engine.h"
#include "engine/render/render_settings.h"

namespace vantric {

/// The scene's sky, ambient light and fog, as a record to keep and to put back.
struct LightingSettingsDataSerializable {
    engine::Ref<engine::Material> SkyboxMaterial;
    engine::Color SkyColor = engine::Color::White;
    engine::Color EquatorColor = engine::Color::White;
    engine::Color GroundColor = engine::Color::White;
    bool IsFogEnabled = true;
    engine::Color FogColor{0, 0, 0, 0};
    engine::FogMode FogMode = engine::FogMode::Linear;
    float FogDensity = 0;
    float FogStartDistance = 0;
    float FogEndDistance = 0;

    /// Reads the scene's current settings.
    void Cache();
    /// Writes the record to the scene's settings.
    void Apply() const;

    ENGINE_STRUCT(LightingSettingsDataSerializable)
};

/// A lighting preset with a file of its own.
class LightingSettingsDataSO : public engine::Asset {
public:
    LightingSettingsDataSerializable Data;

    void Cache() { Data.Cache(); }
    void Apply() const { Data.Apply(); }

    ENGINE_CLASS(LightingSettingsDataSO, engine::Asset)
};

/// Puts a lighting preset on the scene while enabled, and the earlier settings back when disabled.
class LightingSettingsDataContainerMono : public engine::Component {
public:
    bool ApplyOnEnable = true;
    bool CacheBeforeApply = true;
    bool ApplyCachedOnDisable = true;
    engine::Ref<LightingSettingsDataSO> Data;

    void Apply();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    LightingSettingsDataSerializable _cached;
    /// Settings that were never read are not put back.
    bool _hasCached = false;

    ENGINE_CLASS(LightingSettingsDataContainerMono, engine::Component)
};

}  // namespace vantric
