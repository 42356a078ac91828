#pragma once

#include "engine/render/material.h"

namespace vantric {

// What a theme holds for one material. A record writes itself into a material and reads itself back from one.

/// The look of a standard material.
struct ColorDataStandardShader {
    engine::Color DiffuseColor = engine::Color::White;
    float Glossiness = 1;
    bool UseEmissive = false;
    engine::Color EmissiveColor = engine::Color::Black;

    /// Without `UseEmissive` the material keeps its emission colour, switched off.
    void ApplyToMaterial(engine::Material& m) const;
    void CacheFromMaterial(const engine::Material& m);
    ColorDataStandardShader Copy() const { return *this; }

    ENGINE_STRUCT(ColorDataStandardShader)
};

/// Only the two colours of a standard material.
struct ColorDataStandardShaderAlbedoEmissive {
    engine::Color DiffuseColor = engine::Color::Black;
    engine::Color EmissiveColor = engine::Color::Black;

    void ApplyToMaterial(engine::Material& m) const;
    void CacheFromMaterial(const engine::Material& m);

    ENGINE_STRUCT(ColorDataStandardShaderAlbedoEmissive)
};

/// The look of a rim-lit material.
struct ColorDataSurfaceSpecularRim {
    engine::Color DiffuseColor = engine::Color::White;
    float RimFactor = 1;
    engine::Color RimColor = engine::Color::Black;

    void ApplyToMaterial(engine::Material& m) const;
    void CacheFromMaterial(const engine::Material& m);
    ColorDataSurfaceSpecularRim Copy() const { return *this; }

    ENGINE_STRUCT(ColorDataSurfaceSpecularRim)
};

/// The look of a rim-lit material with textures.
struct ColorDataSurfaceSpecularRimTexturesTiling {
    engine::Ref<engine::Texture> AlbedoTexture;
    engine::Vector2 AlbedoTiling;
    engine::Color DiffuseColor = engine::Color::White;
    float Glossiness = 1;
    float Metallic = 0;
    engine::Color SpecularColor = engine::Color::Black;
    engine::Color EmissiveColor = engine::Color::Black;
    engine::Ref<engine::Texture> EmissiveTexture;
    engine::Vector2 EmissiveTiling;

    void ApplyToMaterial(engine::Material& m) const;
    void CacheFromMaterial(const engine::Material& m);

    ENGINE_STRUCT(ColorDataSurfaceSpecularRimTexturesTiling)
};

}  // namespace vantric
