#pragma once

#include "engine/render/sprite_renderer.h"

namespace vantric {

/// A developer's buttons for trying shapes of a sprite other than its rectangle.
class SpriteMeshOverride : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    /// Kept for scenes; the buttons have places of their own.
    engine::Rect buttonPos1;
    engine::Rect buttonPos2;

    /// Shows each triangle of the sprite in red for 100 seconds.
    void DrawDebug() const;
    /// Takes the sprite's own shape in pixels, nudges its third vertex to the right, and gives it back.
    void PerformOverrideGeometry() const;
    /// Makes the sprite four triangles that meet at its middle.
    void OverrideWithFourTriangles() const;
    void LogSpriteData() const;

private:
    void EachImmediatePass() override;
    engine::Sprite& TheSprite() const { return *_spriteRenderer->Sprite; }

    ENGINE_CLASS(SpriteMeshOverride, engine::Component)
};

}  // namespace vantric
