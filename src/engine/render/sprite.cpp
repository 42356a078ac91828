#include "engine/render/sprite.h"

namespace engine {

ENGINE_DESCRIBE(Sprite, Texture, Rect, Pivot, Border, PixelsPerUnit)

Rect Sprite::PixelRect() const {
    if (!Texture || (Rect.width > 0 && Rect.height > 0)) return Rect;
    const Vector2 size = ToVector2(Texture->Size());
    return {0, 0, size.x, size.y};
}

Rect Sprite::UvRect() const {
    if (!Texture) return {0, 0, 1, 1};
    const Vector2 size = ToVector2(Texture->Size());
    const auto [x, y, width, height] = PixelRect();
    return {x / size.x, y / size.y, width / size.x, height / size.y};
}

Rect Sprite::LocalRect() const {
    const Vector2 size = PixelRect().Size() / PixelsPerUnit;
    return {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
}

void Sprite::AfterLoad() {
    if (!(PixelsPerUnit > 0)) throw DataError("PixelsPerUnit must be above 0");
}

}  // namespace engine
