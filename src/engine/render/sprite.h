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

private:
    void AfterLoad() override;

    ENGINE_CLASS(Sprite, Asset)
};

}  // namespace engine
