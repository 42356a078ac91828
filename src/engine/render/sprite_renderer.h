#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite in the object's XY plane, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    Ref<engine::Sprite> Sprite;
    engine::Color Color = engine::Color::White;
    bool FlipX = false;
    bool FlipY = false;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    BuiltInMaterial DefaultMaterial() const override { return BuiltInMaterial::Sprite; }
    /// The sprite's rectangle around the object; a flipped side is negative.
    Rect ShownRect() const;

    ENGINE_CLASS(SpriteRenderer, Renderer)
};

}  // namespace engine
