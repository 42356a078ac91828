/*
 * Turns a texture's pixel rectangle into what drawing needs: UvRect gives texture coordinates and
 * LocalRect gives units around the pivot. Vertices, Triangles and Bounds follow LocalRect until
 * OverrideGeometry stores a shape. That shape is converted once, with the rectangle, pivot and
 * PixelsPerUnit of that moment, so changing those fields later does not move it.
 */
#include "engine/render/sprite.h"

namespace engine {

ENGINE_DESCRIBE(Sprite, Texture, Rect, Pivot, Border, PixelsPerUnit)

Rect Sprite::PixelRect() const {
    // Both sides must be above 0 to count as a size: 50x0 still means the whole texture.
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
    // 200x100 pixels at 100 a unit are 2x1 units; a pivot of 0.5, 0.5 then puts the lower left at
    // -1, -0.5.
    const Vector2 size = PixelRect().Size() / PixelsPerUnit;
    return {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
}

std::vector<Vector2> Sprite::Vertices() const {
    if (!_vertices.empty()) return _vertices;
    const engine::Rect rect = LocalRect();
    const Vector2 far = rect.Max();
    return {rect.Min(), {rect.x, far.y}, far, {far.x, rect.y}};
}

std::vector<uint16_t> Sprite::Triangles() const {
    // Tests the vertices, not the triangles, so an override without triangles stays empty instead
    // of becoming the rectangle again.
    if (!_vertices.empty()) return _triangles;
    return {0, 1, 2, 2, 3, 0};
}

Bounds Sprite::Bounds() const {
    const std::vector<Vector2> vertices = Vertices();
    // Vertices never returns an empty list, so there is a first one to start from.
    engine::Bounds bounds{ToVector3(vertices.front()), {}};
    for (const Vector2 vertex : vertices) bounds.Include(ToVector3(vertex));
    return bounds;
}

void Sprite::OverrideGeometry(std::span<const Vector2> vertices, std::span<const uint16_t> triangles) {
    const Vector2 size = PixelRect().Size();
    for (const Vector2 vertex : vertices) {
        const bool isInside = vertex.x >= 0 && vertex.y >= 0 && vertex.x <= size.x && vertex.y <= size.y;
        if (!isInside) throw Error("a vertex lies outside the sprite's rectangle");
    }
    if (vertices.empty() || triangles.size() % 3 != 0) throw Error("a sprite needs whole triangles");
    for (const uint16_t index : triangles) {
        if (index >= vertices.size()) throw Error("a triangle names a vertex that the sprite lacks");
    }
    const Vector2 pivot = Scale(Pivot, size);
    // Everything that can be refused was checked above, so a refused shape leaves the old one in
    // place.
    _vertices.clear();
    for (const Vector2 vertex : vertices) _vertices.push_back((vertex - pivot) / PixelsPerUnit);
    _triangles.assign(triangles.begin(), triangles.end());
}

void Sprite::AfterLoad() {
    // Written as a negation so that NaN is refused too.
    if (!(PixelsPerUnit > 0)) throw DataError("PixelsPerUnit must be above 0");
}

}  // namespace engine
