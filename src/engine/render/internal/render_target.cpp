/*
 * Sets up framebuffers to draw into and carries their pixels out, to another framebuffer or to a
 * texture. Both constructors bind their framebuffer first, because the attaching helpers and the
 * completeness check act on whichever one is bound. They throw if the driver refuses the
 * combination, and otherwise leave the new framebuffer bound.
 */
#include "engine/render/internal/render_target.h"

namespace engine {
namespace {

void RequireComplete(Vector2Int size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw Error(Format("the graphics driver cannot draw a picture of {0}x{1} pixels", size.x, size.y));
}

void AttachRenderbuffer(GLenum attachment, GLuint renderbuffer, GLenum format, Vector2Int size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// Leaves the unit active and the texture bound to it, so the caller can go on to change its
// parameters. The storage cannot be resized afterwards; another size takes a new object.
void AttachTexture(GLenum attachment, GLuint texture, GLenum format, Vector2Int size, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

// A depth texture asked for together with samples is not made: the depth becomes a renderbuffer,
// and BindDepthTexture then binds 0.
RenderTarget::RenderTarget(Vector2Int size, int samples, bool hasDepthTexture)
    : _size(size), _samples(samples), _hasDepthTexture(hasDepthTexture && samples == 0) {
    Bind();
    // A renderbuffer cannot be sampled by a shader, so a multisampled picture has to go through
    // CopyTo to become usable as a texture.
    if (samples > 0) {
        AttachRenderbuffer(GL_COLOR_ATTACHMENT0, _sampledColor, GL_RGBA8, size, samples);
    } else {
        AttachTexture(GL_COLOR_ATTACHMENT0, _color, GL_RGBA8, size, 0);
    }
    if (_hasDepthTexture) {
        AttachTexture(GL_DEPTH_ATTACHMENT, _depthTexture, GL_DEPTH_COMPONENT24, size, 0);
        // Depth is read exactly, never blended between texels.
        SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    } else {
        AttachRenderbuffer(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size, samples);
    }
    RequireComplete(size);
}

void RenderTarget::BindDepthTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _hasDepthTexture ? static_cast<GLuint>(_depthTexture) : 0);
}

void RenderTarget::ReadInto(Texture& texture) const {
    Bind();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Writes 4 * width * height bytes, so the texture must already have this size. OpenGL ES reads
    // pixels only from a framebuffer without samples.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, texture.EditBytes().data());
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // This also merges the samples of a multisampled target into single pixels, for which OpenGL
    // ES requires the two rectangles to be the same.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

std::unique_ptr<Texture> RenderTarget::Read() const {
    auto picture = std::make_unique<Texture>(_size);
    const std::span<uint8_t> bytes = picture->EditBytes();
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // A screen is opaque, whatever opacity was drawn to it.
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return picture;
}

ShadowMap::ShadowMap(int side) : _side(side) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    AttachTexture(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT16, {side, side}, Unit);
    // Sampling now compares a given depth with the stored one and returns the outcome, from 0 to
    // 1, instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    RequireComplete({side, side});
}

void ShadowMap::BindAndClear() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _side, _side);
    // Clearing obeys the depth mask, so depth writing must be switched on before this call.
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
