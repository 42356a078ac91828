/*
 * Evaluates a Catmull-Rom curve through a list of transforms, along with its direction and a
 * normal turned by their rotations. Locate splits t into a gap between two points and a local
 * parameter, CatmullRomPiece picks the four points that shape this gap, and the cubic is evaluated
 * on them. The guides take the same route for each sample.
 */
#include "geometry/curves/catmull_rom_segment.h"

#include "geometry/curves/curve_utility_hyp.h"

namespace vantric {
namespace {

using engine::Vector3;

// How far apart the two points lie, in local t, whose difference gives the forward direction.
constexpr float ForwardOffset = 0.001f;
constexpr float MarkerRadius = 0.1f;

/// The segment and the place on it. Beyond 1, the last segment runs on.
std::pair<int, float> Locate(float t, int segmentCount) {
    if (t >= 1 && segmentCount > 2) return {segmentCount - 1, t};
    // Negative values are held at the start. With 4 segments, t = 0.6 gives 2.4, which is segment
    // 2 at 0.4.
    const float along = engine::Clamp(t, 0, engine::Infinity) * static_cast<float>(segmentCount);
    // With one or two segments, t = 1 gets here and yields the segment count itself. The cap keeps
    // it on the last segment, with a local value of 1.
    const int segment = std::min(engine::FloorToInt(along), segmentCount - 1);
    return {segment, along - static_cast<float>(segment)};
}

}  // namespace

ENGINE_DESCRIBE(CatmullRomSegment, SegmentPoints, DrawGizmos, DrawGizmosAlways, GizmoT, GizmoSampleCount,
                GizmoVectorLength, GizmoPathColor, GizmoNormalColor, GizmoForwardColor, GetPosition,
                GetPositionCatmullRomCubic)

Vector3 CatmullRomSegment::GetPosition(float t) const {
    Vector3 forward;
    Vector3 normal;
    return SegmentPoints.empty() ? Vector3::Zero : GetPositionForwardNormal(t, forward, normal);
}

Vector3 CatmullRomSegment::GetPositionForwardNormal(float t, Vector3& forward, Vector3& normal) const {
    const int count = static_cast<int>(SegmentPoints.size());
    if (count < MinSegmentPointCount) {
        // A lone point makes no curve, so its own pose is the answer whatever t is.
        const engine::Transform& only = *SegmentPoints.at(0);
        forward = only.Forward();
        normal = only.Up();
        return only.Position();
    }
    const auto [segment, localT] = Locate(t, count - 1);
    const auto [a, b, c, d] = CurveUtilityHyp::CatmullRomPiece(count, segment);
    const auto& points = SegmentPoints;
    // The gap runs from b to c, so only their rotations turn the normal; a and d merely bend the
    // curve.
    return GetPositionForwardNormalCatmullRomCubic(localT, points[a]->Position(), points[b]->Position(),
                                                   points[c]->Position(), points[d]->Position(), points[b]->Rotation(),
                                                   points[c]->Rotation(), forward, normal, ForwardOffset);
}

Vector3 CatmullRomSegment::GetPositionCatmullRomCubic(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    return CurveUtilityHyp::CatmullRomCubic(a, b, c, d, t);
}

Vector3 CatmullRomSegment::GetPositionForwardNormalCatmullRomCubic(float t, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                                                   engine::Quaternion bUp, engine::Quaternion cUp,
                                                                   Vector3& forward, Vector3& normal, float offset) {
    // The normal comes from the blended rotations alone, not from the curve, so it need not be at
    // right angles to forward.
    normal = Slerp(bUp, cUp, t) * Vector3::Up;
    return CurveUtilityHyp::CatmullRomCubic(forward, a, b, c, d, t, offset);
}

void CatmullRomSegment::DrawGuides(bool isSelected) {
    if (!DrawGizmos || !(isSelected || DrawGizmosAlways) || !AreAllSet(SegmentPoints, MinSegmentPointCount)) return;
    GizmoSampleCount = std::max(GizmoSampleCount, MinSampleCount);
    const engine::GuideColor pathColor(GizmoPathColor);
    // Besides returning the point for the path, each call draws the normal and the forward line of
    // its sample.
    engine::Guides::Polyline(SampleEvenly(GizmoSampleCount, [this](float t) {
        Vector3 forward;
        Vector3 normal;
        const Vector3 point = GetPositionForwardNormal(t, forward, normal);
        engine::Guides::Line(point, point + normal * GizmoVectorLength, GizmoNormalColor);
        engine::Guides::Line(point, point + forward * GizmoVectorLength, GizmoForwardColor);
        return point;
    }));
    const engine::GuideColor markerColor(engine::Color::Green);
    engine::Guides::WireSphere(GetPosition(GizmoT), MarkerRadius);
}

}  // namespace vantric
