/*
 * Maps a curve's time and value onto a rectangle beside a transform, to sample the profile as 2D
 * points or to draw it. Both go through TtoPosition, so the guides follow the shape that GetPoints
 * returns.
 */
#include "geometry/curves/animation_curve_segment.h"

#include "geometry/curves/gizmo_utility_hyp.h"
#include "geometry/curves/sampling.h"

namespace vantric {

ENGINE_DESCRIBE(AnimationCurveSegment, ENGINE_OWN(MyTransform), Curve, SampleCount, LeftOffsetX, RightOffsetX,
                DownOffsetY, UpOffsetY, DrawGizmos, GizmoSampleRate, GizmoCurveT, GizmoCurveColor, TtoPosition,
                GetPoints)

engine::Vector3 AnimationCurveSegment::TtoPosition(float t) const {
    // With the default offsets, t = 0.5 gives x = 5, and a curve value of 0.2 there gives y = 2.
    const float x = engine::Lerp(LeftOffsetX, RightOffsetX, t);
    const float y = engine::Lerp(DownOffsetY, UpOffsetY, Curve.Evaluate(t));
    return MyTransform->Position() + engine::Vector3{x, y, 0};
}

std::vector<engine::Vector2> AnimationCurveSegment::GetPoints() const {
    return SampleEvenly(SampleCount, [this](float t) { return TtoPosition(t).XY(); });
}

void AnimationCurveSegment::DrawGuides(bool /*isSelected*/) {
    if (!DrawGizmos || !MyTransform) return;
    GizmoSampleRate = std::max(GizmoSampleRate, FinestGuideStep);
    // A rate above 1 would carry the first piece past the end of the curve.
    const float firstStep = std::min(GizmoSampleRate, 1.f);
    engine::Guides::Line(TtoPosition(0), TtoPosition(firstStep), GizmoCurveColor);
    // Only the first piece follows GizmoCurveColor: designers know the rest of the profile in red.
    const engine::GuideColor color(engine::Color::Red);
    // Shifted so that the rest begins where the first piece ended: at a rate of 0.02 it covers
    // 0.02 to 1.
    const auto restAt = [&](float t) { return TtoPosition(firstStep + t); };
    DrawCurveGuide(GizmoSampleRate, restAt, 1 - firstStep);
    DrawPinGuide(TtoPosition(GizmoCurveT));
}

}  // namespace vantric
