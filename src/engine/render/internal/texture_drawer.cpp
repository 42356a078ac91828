/*
 * Draws one quad through a material into an off-screen target and copies the pixels back into the
 * texture's bytes. DrawQuad picks the target by size, puts the old contents in first if the
 * material blends with them, draws, then reads back. The drawing and the reading both rely on the
 * target bound at the start.
 */
#include "engine/render/internal/texture_drawer.h"

namespace engine {

namespace {

/// Whether what it draws replaces what was there, so that what was there need not be drawn first.
bool Replaces(const Material& material) {
    const auto factor = [&](std::string_view name, float usual) {
        return material.FindVector(name).value_or(Vector4{usual}).x;
    };
    // Source * 1 + destination * 0 is the source alone. A material that knows neither factor
    // counts as replacing.
    return factor("_SrcBlend", 1) == 1 && factor("_DstBlend", 0) == 0;
}

}  // namespace

void TextureDrawer::DrawQuad(Texture& destination, const Material& material, const Texture* source) {
    const Vector2Int size = destination.Size();
    const RenderTarget& target = TargetOf(size);
    target.Bind();
    // Targets are shared by size, so this one may still hold another texture's picture.
    if (!Replaces(material)) Draw(_copy, &destination, size);
    Draw(material, source, size);
    const std::span<uint8_t> bytes = destination.EditBytes();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
}

void TextureDrawer::Draw(const Material& material, const Texture* source, Vector2Int size) {
    const auto corner = [](Vector2 uv) { return DrawVertex{ToVector3(uv), Color::White, uv}; };
    const std::array quad{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    _drawer.BeginPicture();
    _queue.Begin(Pass::Screen, nullptr);
    _queue.Add({.Vertices = quad, .Material = &material, .Texture = source});
    _queue.Finish();
    // Maps the corners from 0..1 to clip space by p * 2 - 1, so (1, 0) lands on (1, -1).
    _drawer.Draw(_queue, {.WorldToClip = Matrix4::FromPose({-1, -1, 0}, {}, {2, 2, 0}),
                          .AmbientSky = Color::White,
                          .AmbientEquator = Color::White,
                          .AmbientGround = Color::White,
                          .ScreenSize = ToVector2(size),
                          .Time = Time::Now()});
}

const RenderTarget& TextureDrawer::TargetOf(Vector2Int size) {
    // Makes a target only for a new size. Map entries do not move, so the reference outlasts later
    // insertions.
    return _targets.try_emplace({size.x, size.y}, size, 0).first->second;
}

}  // namespace engine
