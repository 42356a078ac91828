#pragma once

#include "core/events/safe_event.h"
#include "engine/engine.h"
#include "engine/render/render_texture.h"

namespace vantric {

/// Owns a render texture that a mesh material shows, and stamps a brush into it at texture coordinates.
class UVPaintingController : public engine::Component {
public:
    /// The opacity that `SetPaintColor` gives every new paint colour.
    float PaintColorPresetAlpha = 0.5f;
    /// Read by nothing.
    engine::Vector3 PaintOrigin{0, 4, 0};
    engine::Color PaintColor = engine::Color::Red;
    engine::Color ClearColor = engine::Color::White;
    // The render texture's size in pixels.
    int ResolutionX = 1024;
    int ResolutionY = 1024;
    engine::Ref<engine::Texture> BrushTexture;
    /// Stamps the brush: it sees the paint so far as "_MainTex".
    engine::Ref<engine::Material> RTMaterial;
    // The brush's size in texture coordinates.
    float BrushUVSizeX = 0.2f;
    float BrushUVSizeY = 0.2f;
    /// A stamp over an edge goes on at the other edge.
    bool WrapUVX = true;
    bool WrapUVY = true;
    /// A stamp runs across the whole width or height.
    bool PaintOnWholeX = false;
    bool PaintOnWholeY = false;
    /// Shows the paint in its texture property `RTMeshTextureName`.
    engine::Ref<engine::Material> RTMeshMaterial;
    std::string RTMeshTextureName = "_MainTex";
    bool ClearOnStart = true;
    /// Drawn over the whole texture after each clear, when set.
    engine::Ref<engine::Material> InitialTextureMaterial;
    /// Made by the first clear or stamp.
    engine::Ref<engine::RenderTexture> RT;
    /// Never raised.
    SafeEvent<engine::Vector3> OnHitPosition;

    void PaintOnUV(engine::Vector2 uv);
    /// Makes the render texture if there is none, shows it on the mesh material and clears it.
    void ClearTexture();
    void FillTexture();
    void SetMeshMaterial(engine::Ref<engine::Material> m);
    /// Takes the colour's red, green and blue, at the preset opacity.
    void SetPaintColor(engine::Color c);

private:
    void BeforeFirstFrame() override;
    void WhenDisabled() override;

    ENGINE_CLASS(UVPaintingController, engine::Component)
};

/// Draws a render texture through a material into a temporary one and copies the result back, which is one stamp.
void StampThrough(engine::RenderTexture& texture, const engine::Material& material);

}  // namespace vantric
