#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture, as images and sprite renderers show it.
class Sprite : public Asset {
public:
    Ref<engine::Texture> Texture;
    /// In pixels. Without a size it is the whole texture.
    engine::Rect Rect;
    /// The point that sits on the object's position, in 0..1 of the rectangle.
    Vector2 Pivot{0.5f, 0.5f};
    /// The edges that keep their size when it is sliced, in pixels: left, bottom, right, top.
    Vector4 Border;
    float PixelsPerUnit = 100;

    engine::Rect PixelRect() const;
    /// The same in texture coordinates.
    engine::Rect UvRect() const;
    /// Where it lies around its pivot, in units.
    engine::Rect LocalRect() const;

    /// The corners of its triangles, in units around the pivot. Unless overridden, the rectangle's four, from the
    /// lower left clockwise.
    std::vector<Vector2> Vertices() const;
    /// Three indices into the vertices for each triangle.
    std::vector<uint16_t> Triangles() const;
    /// Around the vertices, in units.
    engine::Bounds Bounds() const;
    /// Gives it another shape. The vertices are in pixels from the rectangle's lower left, and lie in it.
    /// Throws, changing nothing, for a vertex outside or an index that names no vertex.
    void OverrideGeometry(std::span<const Vector2> vertices, std::span<const uint16_t> triangles);

private:
    void AfterLoad() override;

    /// Empty while it is the rectangle.
    std::vector<Vector2> _vertices;
    std::vector<uint16_t> _triangles;

    ENGINE_CLASS(Sprite, Asset)
};

}  // namespace engine
