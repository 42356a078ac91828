#pragma once

#include "engine/engine.h"
#include "engine/render/guides.h"

namespace vantric {

/// Guides in simple shapes, in the present guide colour.
class GizmoUtilityHyp {
public:
    /// In the x-y plane, at `angle` degrees from the x axis.
    static void DrawLine(engine::Vector3 position, float angle, float length);
    // `sides` counts the points, of which the last repeats the first.
    static void DrawCircleY(engine::Vector3 position, float radius, int sides);
    static void DrawCircleXY(engine::Vector3 position, float radius, int sides);
    static void DrawCylinderY(engine::Vector3 position, float radius, float height, int sides);
};

/// The smallest step of `t` in which a curve's guide is drawn.
inline constexpr float FinestGuideStep = 0.001f;

/// Joins a curve's points from 0 to `end`, in steps of `step`.
void DrawCurveGuide(float step, const std::function<engine::Vector3(float)>& pointAt, float end = 1);

/// Marks a point with a white pin, tall enough to be seen across a level.
void DrawPinGuide(engine::Vector3 point);

}  // namespace vantric
