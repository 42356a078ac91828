/*
 * Evaluates a cubic Bezier curve whose control points are read from four transforms at each call,
 * and samples or draws it. The maths is left to CurveUtilityHyp; the sampling and the guides both
 * build on GetPosition or on the same transforms.
 */
#include "geometry/curves/bezier_segment.h"

#include "geometry/curves/curve_utility_hyp.h"
#include "geometry/curves/gizmo_utility_hyp.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(BezierSegment, SegmentPoints, SampleCount, DrawGizmos, GizmoSampleRate, GizmoCurveT, GizmoCurveColor,
                GizmoCurveColorForward, GizmoCurveColorUp, GizmoDirectionLength, ENGINE_OVERLOAD(GetPosition, float),
                GetPoints2D, GetPoints3D)

Vector3 BezierSegment::GetPosition(float t) const {
    return CurveUtilityHyp::BezierCubicFrom4Array(SegmentPoints, t);
}

Vector3 BezierSegment::GetPosition(float t, Vector3& normal, Vector3& forward) const {
    // The utility takes forward before normal, the reverse of the order here. Both have the same
    // type, so a swap would still compile.
    return CurveUtilityHyp::BezierCubicFrom4Array(forward, normal, SegmentPoints, t);
}

std::vector<engine::Vector2> BezierSegment::GetPoints2D() const {
    return SampleEvenly(SampleCount, [this](float t) { return GetPosition(t).XY(); });
}

std::vector<Vector3> BezierSegment::GetPoints3D() const {
    return SampleEvenly(SampleCount, [this](float t) { return GetPosition(t); });
}

void BezierSegment::DrawGuides(bool /*isSelected*/) {
    // Evaluating the curve dereferences the first four transforms, so nothing is drawn until they
    // are set.
    if (!DrawGizmos || !AreAllSet(SegmentPoints, 4)) return;
    GizmoSampleRate = std::max(GizmoSampleRate, FinestGuideStep);
    CurveUtilityHyp::GizmosDrawBezierForwardUp(SegmentPoints, GizmoCurveColor, GizmoCurveColorForward,
                                               GizmoCurveColorUp, GizmoSampleRate, GizmoDirectionLength);
    DrawPinGuide(GetPosition(GizmoCurveT));
}

}  // namespace vantric
