/*
 * Builds guide shapes from arcs and straight lines, and joins the sampled points of a curve
 * through DrawCurveGuide.
 */
#include "geometry/curves/gizmo_utility_hyp.h"

#include "geometry/curves/sampling.h"

namespace vantric {

using engine::Guides;
using engine::Vector3;

void GizmoUtilityHyp::DrawLine(Vector3 position, float angle, float length) {
    Guides::Line(position, Arc::InXY(position, length).AtAngle(angle));
}

void GizmoUtilityHyp::DrawCircleY(Vector3 position, float radius, int sides) {
    Guides::Polyline(Arc::InXZ(position, radius).Points(sides));
}

void GizmoUtilityHyp::DrawCircleXY(Vector3 position, float radius, int sides) {
    Guides::Polyline(Arc::InXY(position, radius).Points(sides));
}

void GizmoUtilityHyp::DrawCylinderY(Vector3 position, float radius, float height, int sides) {
    const Vector3 rise = Vector3::Up * height;
    const Vector3 bottom = position - rise / 2;
    DrawCircleY(bottom + rise, radius, sides);
    DrawCircleY(bottom, radius, sides);
    for (const Vector3 foot : Arc::InXZ(bottom, radius).Points(sides)) Guides::Line(foot, foot + rise);
}

void DrawCurveGuide(float step, const std::function<Vector3(float)>& pointAt, float end) {
    // Keeps a tiny step from asking for a huge number of samples: with an end of 1 there are at
    // most about 1000.
    step = engine::Clamp(step, FinestGuideStep, 1);
    Vector3 previous = pointAt(0);
    for (int i = 1; i <= engine::CeilToInt(end / step); ++i) {
        // Multiplying the step, not summing it, keeps rounding from building up, and the min puts
        // the last point exactly on `end`: a step of 0.3 gives 0, 0.3, 0.6, 0.9 and 1.
        const Vector3 point = pointAt(std::min(static_cast<float>(i) * step, end));
        // Hands over the old point while storing the new one, so each sample is computed once.
        Guides::Line(std::exchange(previous, point), point);
    }
}

void DrawPinGuide(Vector3 point) {
    constexpr float PinHeight = 10;
    const engine::GuideColor color(engine::Color::White);
    const Vector3 head = point + Vector3::Up * PinHeight;
    Guides::WireSphere(head, 1);
    Guides::Line(point, head);
}

}  // namespace vantric
