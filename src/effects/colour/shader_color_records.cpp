/*
 * Copies looks between theme records and materials, by shader property name. In each record
 * ApplyToMaterial and CacheFromMaterial are mirror images, so a new field has to go into both or
 * it is lost on the way through a theme. The names must match the shader's own: the standard
 * records use _EmissionColor, the textured rim record _EmissiveColor.
 */
#include "effects/colour/shader_color_records.h"

namespace vantric {

ENGINE_DESCRIBE(ColorDataStandardShader, DiffuseColor, Glossiness, UseEmissive, EmissiveColor)
ENGINE_DESCRIBE(ColorDataStandardShaderAlbedoEmissive, DiffuseColor, EmissiveColor)
ENGINE_DESCRIBE(ColorDataSurfaceSpecularRim, DiffuseColor, RimFactor, RimColor)
ENGINE_DESCRIBE(ColorDataSurfaceSpecularRimTexturesTiling, AlbedoTexture, AlbedoTiling, DiffuseColor, Glossiness,
                Metallic, SpecularColor, EmissiveColor, EmissiveTexture, EmissiveTiling)

void ColorDataStandardShader::ApplyToMaterial(engine::Material& m) const {
    m.SetColor(DiffuseColor);
    m.SetFloat("_Glossiness", Glossiness);
    // Set in both cases, so a material that glowed under the previous theme stops glowing when
    // this one does not use emission.
    m.SetKeyword("_EMISSION", UseEmissive);
    if (UseEmissive) m.SetColor("_EmissionColor", EmissiveColor);
}

void ColorDataStandardShader::CacheFromMaterial(const engine::Material& m) {
    DiffuseColor = m.Color();
    Glossiness = m.GetFloat("_Glossiness");
    // Read even when the keyword is off, so the record remembers the colour for when emission is
    // switched on.
    EmissiveColor = m.GetColor("_EmissionColor");
    UseEmissive = m.IsKeywordEnabled("_EMISSION");
}

void ColorDataStandardShaderAlbedoEmissive::ApplyToMaterial(engine::Material& m) const {
    m.SetColor(DiffuseColor);
    // The _EMISSION keyword is not touched here: whether the material uses this colour depends on
    // the state it is already in.
    m.SetColor("_EmissionColor", EmissiveColor);
}

void ColorDataStandardShaderAlbedoEmissive::CacheFromMaterial(const engine::Material& m) {
    DiffuseColor = m.Color();
    EmissiveColor = m.GetColor("_EmissionColor");
}

void ColorDataSurfaceSpecularRim::ApplyToMaterial(engine::Material& m) const {
    m.SetColor(DiffuseColor);
    m.SetFloat("_rimFactor", RimFactor);
    m.SetColor("_rimColor", RimColor);
}

void ColorDataSurfaceSpecularRim::CacheFromMaterial(const engine::Material& m) {
    DiffuseColor = m.Color();
    RimFactor = m.GetFloat("_rimFactor");
    RimColor = m.GetColor("_rimColor");
}

void ColorDataSurfaceSpecularRimTexturesTiling::ApplyToMaterial(engine::Material& m) const {
    m.SetColor(DiffuseColor);
    m.SetFloat("_Glossiness", Glossiness);
    m.SetFloat("_Metallic", Metallic);
    m.SetColor("_SpecularColor", SpecularColor);
    m.SetColor("_EmissiveColor", EmissiveColor);
    // Textures are written without a check, so an empty reference in the record is passed on too
    // and does not mean "keep the material's own".
    m.SetMainTexture(AlbedoTexture);
    // Tiling belongs to the texture slot, not to the texture, so each slot gets its own. Offsets
    // are neither written nor read back.
    m.SetTextureScale("_MainTex", AlbedoTiling);
    m.SetTexture("_EmissiveTex", EmissiveTexture);
    m.SetTextureScale("_EmissiveTex", EmissiveTiling);
}

void ColorDataSurfaceSpecularRimTexturesTiling::CacheFromMaterial(const engine::Material& m) {
    DiffuseColor = m.Color();
    Glossiness = m.GetFloat("_Glossiness");
    Metallic = m.GetFloat("_Metallic");
    SpecularColor = m.GetColor("_SpecularColor");
    EmissiveColor = m.GetColor("_EmissiveColor");
    AlbedoTexture = m.MainTexture();
    AlbedoTiling = m.GetTextureScale("_MainTex");
    EmissiveTexture = m.GetTexture("_EmissiveTex");
    EmissiveTiling = m.GetTextureScale("_EmissiveTex");
}

}  // namespace vantric
