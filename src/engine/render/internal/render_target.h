#pragma once

#include "engine/render/internal/gl_object.h"
#include "engine/render/texture.h"

namespace engine {

/// Colour and depth to draw into. Without samples, its colour can be used as a texture, and so can its depth if asked.
class RenderTarget {
public:
    /// The texture unit to which the depth of a camera with image effects is bound while they run.
    static constexpr int DepthUnit = 14;

    RenderTarget(Vector2Int size, int samples, bool hasDepthTexture = false);

    bool Is(Vector2Int size, int samples) const { return size == _size && samples == _samples; }
    GLuint Framebuffer() const { return _framebuffer; }
    GLuint ColorTexture() const { return _color; }
    void BindDepthTexture(int unit) const;

    void Bind() const;
    /// Into a framebuffer of the same size; 0 is the window.
    void CopyTo(GLuint framebuffer) const;
    std::unique_ptr<Texture> Read() const;
    /// Into a texture of the same size, opacity included.
    void ReadInto(Texture& texture) const;

private:
    Vector2Int _size;
    int _samples;
    GlFramebuffer _framebuffer;
    GlTexture _color;
    GlRenderbuffer _sampledColor;
    GlRenderbuffer _depth;
    bool _hasDepthTexture;
    GlTexture _depthTexture;
};

/// The depth of the scene as the sun sees it.
class ShadowMap {
public:
    /// The texture unit to which it stays bound.
    static constexpr int Unit = 15;

    explicit ShadowMap(int side);

    int Side() const { return _side; }
    void BindAndClear() const;

private:
    int _side;
    GlFramebuffer _framebuffer;
    GlTexture _depth;
};

}  // namespace engine
