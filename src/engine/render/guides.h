#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace engine {

/// A line, sphere or box that shows a developer what a component has in mind.
struct Guide {
    enum class Shape { Line, WireSphere, WireBox, Box };

    Shape Kind = Shape::Line;
    /// A sphere's centre is both ends. A box lies along the axes, between these two corners.
    Vector3 From;
    Vector3 To;
    float Radius = 0;
    engine::Color Color;
    /// How long it should stay. 0 is one frame.
    float Seconds = 0;
};

/// A component that has guides to show when a tool asks for them.
class GuideSource {
public:
    virtual void DrawGuides(bool isSelected) = 0;

protected:
    ~GuideSource() = default;
};

/// Where editor guides and debug lines go. The game sets no sink, and so they go nowhere.
class Guides {
public:
    static void SetSink(std::function<void(const Guide&)> sink);
    /// Asks every GuideSource on an active object to draw.
    static void DrawScene(Ref<SceneObject> selected = {});

    // In the colour of the innermost GuideColor, else in white.
    static void Line(Vector3 from, Vector3 to);
    static void Polyline(std::span<const Vector3> points);
    static void WireSphere(Vector3 center, float radius);
    static void WireBox(Vector3 center, Vector3 size);
    static void Box(Vector3 center, Vector3 size);

    static void Line(Vector3 from, Vector3 to, Color color, float seconds = 0);
};

/// Gives guides a colour for as long as it lives.
class [[nodiscard]] GuideColor {
public:
    explicit GuideColor(Color color);
    GuideColor(const GuideColor&) = delete;
    GuideColor& operator=(const GuideColor&) = delete;
    ~GuideColor();

private:
    Color _previous;
};

}  // namespace engine
