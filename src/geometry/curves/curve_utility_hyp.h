#pragma once

#include <array>

#include "geometry/curves/sampling.h"

namespace vantric {

/// Polylines, Bezier curves and Catmull-Rom chains: their points, unit forwards, samples, lengths and guides.
/// A chain of n points has n - 1 segments. Too few points, or a segment that is not there, throw; most guides only
/// warn of too few.
class CurveUtilityHyp {
public:
    using Vector3 = engine::Vector3;
    using Points = std::vector<Vector3>;

    /// The step of the differences that give a chain's forwards.
    static constexpr float DeltaSample = 0.01f;

    static Points TransformsToPositions(TransformSpan pathNodes);
    static int GetLinearSegmentCount(PointSpan positions) { return static_cast<int>(positions.size()) - 1; }
    static int GetBezierCubicSegmentCount(PointSpan positions) { return GetLinearSegmentCount(positions); }
    static int GetCatmullRomSegmentCount(PointSpan positions) { return GetLinearSegmentCount(positions); }
    static constexpr int MinimumPointsForCatmullRomCubic() { return 2; }

    // Polylines.
    static Vector3 Linear(Vector3 a, Vector3 b, float t) { return a * (1 - t) + b * t; }
    static Vector3 Linear(Vector3& forward, Vector3 a, Vector3 b, float t);
    static Vector3 Linear(PointSpan positions, float t, int segment);
    /// The forward is that of the segment before, if there is one.
    static Vector3 Linear(Vector3& forward, PointSpan positions, float t, int segment);
    static float LinearLengthEstimate(PointSpan positions);
    /// Stops one step short of the last point.
    static Points LinearPrecalculatePositions(Points& forwards, PointSpan positions, int sampleCount);

    // One Bezier curve: start, start handle, end handle, end. A `t` outside 0..1 extrapolates.
    static Vector3 BezierCubic(Vector3 p1, Vector3 t1, Vector3 t2, Vector3 p2, float t);
    static Vector3 BezierCubic(Vector3& forward, Vector3 p1, Vector3 t1, Vector3 t2, Vector3 p2, float t);
    static Vector3 BezierCubicFrom4Array(PointSpan positions, float t);
    static Vector3 BezierCubicFrom4Array(Vector3& forward, PointSpan positions, float t);
    static Vector3 BezierCubicFrom4Array(TransformSpan transforms, float t);
    /// The normal blends the transforms' up directions, and need not be square to the forward.
    static Vector3 BezierCubicFrom4Array(Vector3& forward, Vector3& normal, TransformSpan transforms, float t);
    static Vector3 BezierQuadratic(Vector3 start, Vector3 mid, Vector3 end, float t);
    /// The change of `t` that covers `length` at the speed that the curve has at 1 - t.
    static float BezierGetTForDistanceOffset(PointSpan positions, float t, float length);
    /// Two curves that share the middle point.
    static std::array<Vector3, 7> BezierSubdivide(PointSpan source, float t);

    // A chain of Bezier curves whose handles, `tangentScale` long, follow the neighbouring points.
    static Points BezierCubicPrecalculateTangents(PointSpan positions, float tangentScale);
    static Vector3 BezierCubic(PointSpan positions, float t, int segment, float tangentScale);
    static Vector3 BezierCubic(Vector3& forward, PointSpan positions, float t, int segment, float tangentScale);
    /// Stops one step short of the last point.
    static Points BezierCubicPrecalculatePositions(PointSpan positions, int sampleCount, float tangentScale);
    static Points BezierCubicPrecalculatePositions(Points& forwards, PointSpan positions, int sampleCount,
                                                   float tangentScale);
    static float BezierCubicLengthEstimate(PointSpan positions, int samplesPerSegment, float tangentScale);

    // Uniform Catmull-Rom. One piece runs from b to c; a chain doubles its end points.
    static Vector3 CatmullRomCubic(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t);
    static Vector3 CatmullRomCubic(Vector3& forward, Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t,
                                   float delta = DeltaSample);
    static Vector3 CatmullRomCubic(PointSpan positions, float t, int segment);
    static Vector3 CatmullRomCubic(Vector3& forward, PointSpan positions, float t, int segment);
    /// The indices of a, b, c and d for a segment of a chain.
    static std::array<int, 4> CatmullRomPiece(int pointCount, int segment);
    static Points CatmullRomPrecalculatePositions(PointSpan positions, int sampleCount);
    static Points CatmullRomPrecalculatePositions(Points& forwards, PointSpan positions, int sampleCount);
    static Points CatmullRomPrecalculatePositions(Points& forwards, Points& rights, TransformSpan transforms,
                                                  int sampleCount);
    static float CatmullRomLengthEstimate(PointSpan positions, int samplesPerSegment);

    // Guides. `sampleRate` is the step of `t`.
    static void GizmosDrawLinear(TransformSpan pathNodes);
    static void GizmosDrawBezierCubic(TransformSpan pathNodes, float sampleRate, float tangentScale);
    static void GizmosDrawBezier(TransformSpan pathNodes, engine::Color color, float sampleRate);
    static void GizmosDrawBezierForward(TransformSpan pathNodes, engine::Color color, float sampleRate,
                                        float forwardLength);
    static void GizmosDrawBezierForward(TransformSpan pathNodes, engine::Color colorCurve, engine::Color colorForward,
                                        float sampleRate, float forwardLength);
    static void GizmosDrawBezierForwardUp(TransformSpan pathNodes, engine::Color colorCurve, engine::Color colorForward,
                                          engine::Color colorUp, float sampleRate, float upAndForwardLength);
    static void GizmosDrawCatmullRomCubic(TransformSpan pathNodes, float sampleRate);
    static void GizmosDrawCatmullRomCubic(TransformSpan pathNodes, engine::Color color, float sampleRate);
    /// Segment 1 only.
    static void GizmosDrawCatmullRomCubicSingleSegment(TransformSpan pathNodes, engine::Color color, float sampleRate);
    static void GizmosDrawCatmullRomCubicIncomplete(TransformSpan pathNodes, engine::Color color, float completion,
                                                    float sampleRate);
};

}  // namespace vantric
