#pragma once

#include "engine/render/material.h"

namespace engine {

/// A texture that the graphics card draws into, through materials. Its pixels are also kept here, so that it can be
/// read, saved and shown like any other texture. Each drawing reads them back, which costs about a copy of the
/// texture: draw into small ones often, and into large ones seldom. Opacity is kept as drawn.
class RenderTexture : public Texture {
public:
    RenderTexture() : RenderTexture({1, 1}) {}
    /// Every pixel starts transparent black.
    explicit RenderTexture(Vector2Int size);

    /// One of that size, not in use elsewhere and with any pixels; hand it back with `ReleaseTemporary`.
    static Ref<RenderTexture> GetTemporary(Vector2Int size);
    static void ReleaseTemporary(Ref<RenderTexture> texture);

    /// Covers `destination` with `source` drawn through the material, which sees `source` as "_MainTex"; without a
    /// material, copies it. The material's blending decides how much of what was there stays.
    static void Blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr);
    /// Draws one quad over the whole texture with the material: its corners are (0, 0) to (1, 1), and so are their
    /// texture coordinates.
    void DrawQuad(const Material& material);

private:
    void AfterLoad() override;

    /// What a file asks for: `{"class": "RenderTexture", "Size": [256, 256]}`.
    Vector2Int _sizeInFile{1, 1};

    ENGINE_CLASS(RenderTexture, Texture)
};

}  // namespace engine
