#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/render/material.h"

namespace engine {

class Painter;

/// Something that a canvas draws in an object's rectangle, and that the pointer can hit there.
class Graphic : public BuiltInComponent {
public:
    bool TakesHits = true;
    /// Replaces the interface's own material.
    Ref<engine::Material> Material;

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Gives the painter its shape, in its own space.
    virtual void Paint(Painter& painter) const = 0;
    /// Whether `Paint` follows the painter's swelling. If not, an outline is made of shifted copies.
    virtual bool CanSwell() const { return false; }
    /// In its own space, a rectangle around all that it paints.
    virtual Rect Extent() const { return LocalRectOf(*this); }

private:
    engine::Color _color = engine::Color::White;

    ENGINE_CLASS(Graphic, BuiltInComponent)
};

/// Draws the silhouette of its object's graphic behind that graphic.
class GraphicEffect : public BuiltInComponent {
public:
    engine::Color Color{0, 0, 0, 0.5f};

protected:
    GraphicEffect() = default;

    ENGINE_CLASS(GraphicEffect, BuiltInComponent)
};

/// A shifted silhouette.
class Shadow : public GraphicEffect {
public:
    Vector2 Offset{0, -3};

    ENGINE_CLASS(Shadow, GraphicEffect)
};

/// A silhouette that is larger all round.
class Outline : public GraphicEffect {
public:
    float Width = 2;

    ENGINE_CLASS(Outline, GraphicEffect)
};

}  // namespace engine
