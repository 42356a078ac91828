/*
 * Puts a sprite into the draw list as a single entry, mirrored around its pivot when flipped. Draw
 * builds the vertices anew at each call, so a changed sprite, colour or flip needs no notice.
 * WorldBounds uses the sprite's rectangle, not its vertices, so an overridden shape still has the
 * bounds of the whole rectangle.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

ENGINE_DESCRIBE(SpriteRenderer, Sprite, Color, FlipX, FlipY)

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = ShownRect();
    // A flip makes the size negative but leaves the centre right: x 0 and width 2 become 0 and -2,
    // centred on -1. Only the size needs Abs.
    return Bounds{ToVector3(rect.Center()), Abs(ToVector3(rect.Size()))}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!Sprite) return;
    const Rect local = Sprite->LocalRect();
    const Rect uv = Sprite->UvRect();
    const Vector2 flip{FlipX ? -1.f : 1.f, FlipY ? -1.f : 1.f};
    std::vector<DrawVertex> vertices;
    for (const Vector2 vertex : Sprite->Vertices()) {
        const Vector2 offset = vertex - local.Min();
        // The share comes from the unflipped vertex, so the picture turns with the shape. An empty
        // rectangle would divide by zero and gets share 0.
        const Vector2 share =
            local.width > 0 && local.height > 0 ? Vector2{offset.x / local.width, offset.y / local.height} : Vector2{};
        vertices.push_back({ToVector3(Scale(vertex, flip)), Color * Tint, uv.Min() + Scale(uv.Size(), share)});
    }
    const std::vector<uint16_t> triangles = Sprite->Triangles();
    const std::vector<uint32_t> indices(triangles.begin(), triangles.end());
    list.Add({.Vertices = vertices,
              .Indices = indices,
              .Material = SharedMaterial().Get(),
              .Texture = Sprite->Texture.Get(),
              .Matrix = GetTransform().LocalToWorld()});
}

Rect SpriteRenderer::ShownRect() const {
    const Rect rect = Sprite ? Sprite->LocalRect() : Rect{};
    const Vector2 flip{FlipX ? -1.f : 1.f, FlipY ? -1.f : 1.f};
    return {rect.x * flip.x, rect.y * flip.y, rect.width * flip.x, rect.height * flip.y};
}

}  // namespace engine
