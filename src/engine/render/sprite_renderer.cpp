#include "engine/render/sprite_renderer.h"

namespace engine {

ENGINE_DESCRIBE(SpriteRenderer, Sprite, Color, FlipX, FlipY)

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = ShownRect();
    return Bounds{ToVector3(rect.Center()), Abs(ToVector3(rect.Size()))}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!Sprite) return;
    const Rect rect = ShownRect();
    const Rect uv = Sprite->UvRect();
    const auto corner = [&](Vector2 share) {
        return DrawVertex{ToVector3(rect.Min() + Scale(rect.Size(), share)), Color * Tint,
                          uv.Min() + Scale(uv.Size(), share)};
    };
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    list.Add({.Vertices = corners,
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
