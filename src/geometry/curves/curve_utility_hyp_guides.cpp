/*
 * Turns scene nodes into sampled curves and draws them as guide lines. The public methods check
 * the node count and, for curves, the step; they then set a guide colour and hand DrawCurveGuide a
 * function from t to a point. The Bezier variants with directions share DrawBezierFrames, while
 * the Catmull-Rom ones end in DrawCatmullRomSegment, a whole curve being drawn as a completion of
 * 1.
 */
#include "geometry/curves/curve_utility_hyp.h"
#include "geometry/curves/gizmo_utility_hyp.h"

namespace vantric {
namespace {

using engine::Color;
using engine::GuideColor;
using engine::Guides;

constexpr const char* TooFewNodes = "Invalid argument: pathNodes, must not be null, and longer than 1 element";

void RequirePath(TransformSpan pathNodes) {
    if (pathNodes.size() < 2) throw engine::Error(TooFewNodes);
}

// A short path only warns and returns false, but a bad step throws. The order matters: a short
// path with a step of 0 gives just the warning.
bool CanDraw(TransformSpan pathNodes, float sampleRate) {
    if (pathNodes.size() < 2) {
        engine::Log::Warning(TooFewNodes);
        return false;
    }
    // The negated comparison also rejects NaN, which `sampleRate <= 0` would let through.
    if (!(sampleRate > 0)) throw engine::Error("Invalid argument: sample rate, must be greater than 0");
    return true;
}

void DrawCatmullRomSegment(PointSpan positions, int segment, float sampleRate, float end = 1) {
    DrawCurveGuide(
        sampleRate, [&](float t) { return CurveUtilityHyp::CatmullRomCubic(positions, t, segment); }, end);
}

// `pathNodes` must hold the curve's four nodes; the check below asks for only two. The lambda
// draws as a side effect, which works because DrawCurveGuide calls it once for each sample: a step
// of 0.25 gives five frames, at 0, 0.25, 0.5, 0.75 and 1.
void DrawBezierFrames(TransformSpan pathNodes, Color colorCurve, Color colorForward, std::optional<Color> colorUp,
                      float sampleRate, float length) {
    if (!CanDraw(pathNodes, sampleRate)) return;
    const GuideColor color(colorCurve);
    DrawCurveGuide(sampleRate, [&](float t) {
        engine::Vector3 forward;
        engine::Vector3 normal;
        const engine::Vector3 point = CurveUtilityHyp::BezierCubicFrom4Array(forward, normal, pathNodes, t);
        Guides::Line(point, point + forward * length, colorForward);
        if (colorUp) Guides::Line(point, point + normal * length, *colorUp);
        return point;
    });
}

}  // namespace

void CurveUtilityHyp::GizmosDrawLinear(TransformSpan pathNodes) {
    RequirePath(pathNodes);
    const GuideColor color(Color::Blue);
    Guides::Polyline(TransformsToPositions(pathNodes));
}

void CurveUtilityHyp::GizmosDrawBezierCubic(TransformSpan pathNodes, float sampleRate, float tangentScale) {
    RequirePath(pathNodes);
    // RequirePath has already thrown if the path is too short, so this call matters only for its
    // check of the step.
    if (!CanDraw(pathNodes, sampleRate)) return;
    const GuideColor color(Color::Green);
    const Points positions = TransformsToPositions(pathNodes);
    for (int segment = 0; segment < GetBezierCubicSegmentCount(positions); ++segment) {
        DrawCurveGuide(sampleRate, [&](float t) { return BezierCubic(positions, t, segment, tangentScale); });
    }
}

void CurveUtilityHyp::GizmosDrawBezier(TransformSpan pathNodes, Color color, float sampleRate) {
    if (!CanDraw(pathNodes, sampleRate)) return;
    const GuideColor curveColor(color);
    DrawCurveGuide(sampleRate, [&](float t) { return BezierCubicFrom4Array(pathNodes, t); });
}

void CurveUtilityHyp::GizmosDrawBezierForward(TransformSpan pathNodes, Color color, float sampleRate,
                                              float forwardLength) {
    GizmosDrawBezierForward(pathNodes, color, color, sampleRate, forwardLength);
}

void CurveUtilityHyp::GizmosDrawBezierForward(TransformSpan pathNodes, Color colorCurve, Color colorForward,
                                              float sampleRate, float forwardLength) {
    DrawBezierFrames(pathNodes, colorCurve, colorForward, {}, sampleRate, forwardLength);
}

void CurveUtilityHyp::GizmosDrawBezierForwardUp(TransformSpan pathNodes, Color colorCurve, Color colorForward,
                                                Color colorUp, float sampleRate, float upAndForwardLength) {
    DrawBezierFrames(pathNodes, colorCurve, colorForward, colorUp, sampleRate, upAndForwardLength);
}

void CurveUtilityHyp::GizmosDrawCatmullRomCubic(TransformSpan pathNodes, float sampleRate) {
    GizmosDrawCatmullRomCubic(pathNodes, Color::Red, sampleRate);
}

void CurveUtilityHyp::GizmosDrawCatmullRomCubic(TransformSpan pathNodes, Color color, float sampleRate) {
    GizmosDrawCatmullRomCubicIncomplete(pathNodes, color, 1, sampleRate);
}

void CurveUtilityHyp::GizmosDrawCatmullRomCubicSingleSegment(TransformSpan pathNodes, Color color, float sampleRate) {
    if (!CanDraw(pathNodes, sampleRate)) return;
    const GuideColor curveColor(color);
    // Segment 1 joins the second node to the third, so the path needs at least three. The
    // temporary array lives until the call returns, which is long enough for the span made from
    // it.
    DrawCatmullRomSegment(TransformsToPositions(pathNodes), 1, sampleRate);
}

void CurveUtilityHyp::GizmosDrawCatmullRomCubicIncomplete(TransformSpan pathNodes, Color color, float completion,
                                                          float sampleRate) {
    if (!CanDraw(pathNodes, sampleRate)) return;
    if (completion < 0) return engine::Log::Warning("Completion is less than 0");
    const GuideColor curveColor(color);
    const Points positions = TransformsToPositions(pathNodes);
    // Completion counts in segments, not in length: with four nodes and 0.5, `reach` is 1.5, so
    // segment 0 is drawn in full and segment 1 up to t = 0.5. At 0 the loop does not run.
    const float reach = engine::Clamp01(completion) * static_cast<float>(GetCatmullRomSegmentCount(positions));
    for (int segment = 0; segment < engine::CeilToInt(reach); ++segment) {
        DrawCatmullRomSegment(positions, segment, sampleRate, engine::Clamp01(reach - static_cast<float>(segment)));
    }
}

}  // namespace vantric
