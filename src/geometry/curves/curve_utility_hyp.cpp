/*
 * Evaluates linear, Bezier and Catmull-Rom curves at a parameter, and walks whole chains of points
 * to gather samples and estimate lengths. Functions for a single piece take its control points;
 * those for a chain take positions and a segment index, and the smooth ones find the neighbouring
 * points through CatmullRomPiece. WalkChain is the shared loop behind the precalculated positions,
 * and the length estimates add up the straight pieces between such samples. Nothing is kept
 * between calls, and input that fails a check throws engine::Error.
 */
#include "geometry/curves/curve_utility_hyp.h"

#include "geometry/curves/distance_table.h"

namespace vantric {
namespace {

using engine::Vector3;
using Points = CurveUtilityHyp::Points;
using Controls = std::array<Vector3, 4>;

// The step ahead from which the heading is taken. BezierEnd is 1 minus this step, so the point
// ahead does not lie past the end of the curve; change the two together.
constexpr float BezierDelta = 0.001f;
constexpr float BezierEnd = 0.999f;
// Corresponds to a length of 0.00001. A shorter handle is treated as lying on its end point.
constexpr float NoLengthSquared = 1e-10f;

void Require(bool holds, const char* message = "Invalid input data.") {
    if (!holds) throw engine::Error(message);
}

// A segment runs from positions[segment] to positions[segment + 1], so this check guards both
// reads.
bool HasSegment(PointSpan positions, int segment) {
    return segment >= 0 && segment < CurveUtilityHyp::GetLinearSegmentCount(positions);
}

void RequireBezierChain(PointSpan positions) {
    Require(positions.size() >= 2, "Invalid argument: positions must not be null, and with at least 2 elements");
}

// Checks t as well as the segment, so a lookup in a chain does not run past its segment. The
// CatmullRomCubic that takes four points accepts any t.
void RequireCatmullRomPlace(PointSpan positions, float t, int segment) {
    if (HasSegment(positions, segment) && !(t < 0 || t > 1)) return;
    throw engine::Error(engine::Format("Invalid input data: {0} {1} {2}", positions.size(), t, segment));
}

// Turns a count for each segment into one for the whole chain: 10 samples on each of 3 segments
// make 30.
int SampleCountOf(PointSpan positions, int samplesPerSegment) {
    Require(positions.size() >= 2);
    Require(samplesPerSegment > 0, "Invalid argument: samplesPerSegment, must be greater than 0");
    return engine::SaturatingMultiply(samplesPerSegment, CurveUtilityHyp::GetLinearSegmentCount(positions));
}

template <class T>
std::span<const T, 4> FirstFour(std::span<const T> controls) {
    // Points after the fourth are ignored.
    Require(controls.size() >= 4, "a cubic Bezier curve needs four control points");
    return controls.template first<4>();
}

// The member function chosen by the caller decides what is gathered, so positions and up
// directions can go through the same cubic.
Controls Gather(TransformSpan transforms, Vector3 (engine::Transform::*read)() const) {
    Controls controls;
    std::ranges::transform(FirstFour(transforms), controls.begin(),
                           [&](engine::Ref<engine::Transform> transform) { return ((*transform).*read)(); });
    return controls;
}

/// The direction in which `pointAt` moves at `t`, looking back where there is room.
template <class PointAt>
Vector3 ForwardOf(PointAt pointAt, float t, float delta) {
    // With a delta of 0.001, t = 0.5 compares the points at 0.499 and 0.5, while t = 0 compares
    // those at 0 and 0.001. For t from 0 to 1, a small delta thus never asks for a point outside
    // that range.
    return (t > delta ? pointAt(t) - pointAt(t - delta) : pointAt(t + delta) - pointAt(t)).Normalized();
}

bool IsInsideBezier(float t) {
    return t > 0 && t < BezierEnd;
}

/// Not normalised.
Vector3 BezierHeading(PointSpan p, float t) {
    // A cubic Bezier leaves its start and reaches its end along the handles, so there the handle
    // itself gives the direction. This also covers t from 0.999 on, where a step ahead could pass
    // 1.
    if (!IsInsideBezier(t)) return t <= 0 ? p[1] - p[0] : p[3] - p[2];
    return CurveUtilityHyp::BezierCubicFrom4Array(p, t + BezierDelta) - CurveUtilityHyp::BezierCubicFrom4Array(p, t);
}

// Derives the four Bezier control points of one segment from the chain. Each handle lies
// tangentScale away from its point, however far apart the points are. For points at 0, 1, 2 and 3
// on a line, segment 1 and a scale of 0.25, the result is 1, 1.25, 1.75 and 2.
Controls BezierControlsOf(PointSpan positions, int segment, float tangentScale) {
    Require(HasSegment(positions, segment));
    const auto [before, start, end, after] =
        CurveUtilityHyp::CatmullRomPiece(static_cast<int>(positions.size()), segment);
    // The handle at the end points backwards, from the point after towards the start. The next
    // segment uses the same line the other way round at the shared point, so the curve passes
    // through it without a kink.
    return {positions[start], positions[start] + (positions[end] - positions[before]).Normalized() * tangentScale,
            positions[end] + (positions[start] - positions[after]).Normalized() * tangentScale, positions[end]};
}

/// Whether the last sample of a walk is the chain's last point, or one step before it.
enum class LastSample { AtEnd, ShortOfEnd };

/// Takes even steps along a chain, and gathers what `sample(forward, t, segment)` gives. A joint between two segments
/// counts as the end of the earlier one.
template <class Sample>
Points WalkChain(Points& forwards, PointSpan chain, int sampleCount, LastSample last, Sample sample) {
    // A negative count is treated as 0. The forwards are resized to match the points, so whatever
    // the caller's vector held is replaced.
    Points points(std::max(sampleCount, 0));
    forwards.assign(points.size(), {});
    const int segmentCount = CurveUtilityHyp::GetLinearSegmentCount(chain);
    for (int i = 0; i < sampleCount; ++i) {
        // Checked within the loop, so a chain without segments throws only if a sample is asked
        // for.
        Require(segmentCount > 0);
        // AtEnd counts the gaps between samples, so the last of several lands on the chain's end.
        // Three samples over 2 segments lie at 0, 1 and 2 with AtEnd, and at 0, 0.67 and 1.33 with
        // ShortOfEnd. The lower bound of 1 keeps a single AtEnd sample from dividing by zero.
        const int stepCount = std::max(last == LastSample::AtEnd ? sampleCount - 1 : sampleCount, 1);
        // Multiplied as double, since the product of two ints could overflow for long walks.
        const auto along = static_cast<float>(static_cast<double>(i) * segmentCount / stepCount);
        // Rounding up and taking 1 off gives segment 0 for a place of 1, and segment 1 for 1.33.
        // The start gives -1, which the clamp turns into 0.
        const int segment = engine::ClampInt(engine::CeilToInt(along) - 1, 0, segmentCount - 1);
        // The local t is 1 at a joint, not 0. The clamp keeps it within the range that
        // RequireCatmullRomPlace demands.
        points[i] = sample(forwards[i], engine::Clamp01(along - static_cast<float>(segment)), segment);
    }
    return points;
}

}  // namespace

Points CurveUtilityHyp::TransformsToPositions(TransformSpan pathNodes) {
    Points positions;
    positions.reserve(pathNodes.size());
    for (const engine::Ref<engine::Transform> node : pathNodes) positions.push_back(node->Position());
    return positions;
}

Vector3 CurveUtilityHyp::Linear(Vector3& forward, Vector3 a, Vector3 b, float t) {
    forward = (b - a).Normalized();
    return Linear(a, b, t);
}

Vector3 CurveUtilityHyp::Linear(PointSpan positions, float t, int segment) {
    Require(HasSegment(positions, segment));
    return Linear(positions[segment], positions[segment + 1], t);
}

Vector3 CurveUtilityHyp::Linear(Vector3& forward, PointSpan positions, float t, int segment) {
    const Vector3 point = Linear(positions, t, segment);
    const int arrival = std::max(segment, 1);
    forward = (positions[arrival] - positions[arrival - 1]).Normalized();
    return point;
}

// The other length estimates sample their curve first and then end up here.
float CurveUtilityHyp::LinearLengthEstimate(PointSpan positions) {
    return DistanceTable(positions).Length();
}

Points CurveUtilityHyp::LinearPrecalculatePositions(Points& forwards, PointSpan positions, int sampleCount) {
    // The forward of each sample is that of the segment on which it lies, so it changes abruptly
    // from one segment to the next.
    return WalkChain(forwards, positions, sampleCount, LastSample::ShortOfEnd, [&](Vector3& forward, float t, int s) {
        return Linear(forward, positions[s], positions[s + 1], t);
    });
}

Vector3 CurveUtilityHyp::BezierCubic(Vector3 p1, Vector3 t1, Vector3 t2, Vector3 p2, float t) {
    const float u = 1 - t;
    // The weights add up to 1 for any t; at 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return p1 * (u * u * u) + t1 * (3 * u * u * t) + t2 * (3 * u * t * t) + p2 * (t * t * t);
}

Vector3 CurveUtilityHyp::BezierCubic(Vector3& forward, Vector3 p1, Vector3 t1, Vector3 t2, Vector3 p2, float t) {
    const auto pointAt = [&](float at) { return BezierCubic(p1, t1, t2, p2, at); };
    // The direction comes from two nearby points even at the ends, whereas BezierCubicFrom4Array
    // reads it from the handles there.
    forward = ForwardOf(pointAt, t, DeltaSample);
    return pointAt(t);
}

Vector3 CurveUtilityHyp::BezierCubicFrom4Array(PointSpan positions, float t) {
    const auto p = FirstFour(positions);
    return BezierCubic(p[0], p[1], p[2], p[3], t);
}

Vector3 CurveUtilityHyp::BezierCubicFrom4Array(Vector3& forward, PointSpan positions, float t) {
    forward = BezierHeading(FirstFour(positions), t).Normalized();
    return BezierCubicFrom4Array(positions, t);
}

Vector3 CurveUtilityHyp::BezierCubicFrom4Array(TransformSpan transforms, float t) {
    return BezierCubicFrom4Array(Gather(transforms, &engine::Transform::Position), t);
}

Vector3 CurveUtilityHyp::BezierCubicFrom4Array(Vector3& forward, Vector3& normal, TransformSpan transforms, float t) {
    const Controls positions = Gather(transforms, &engine::Transform::Position);
    const Vector3 heading = BezierHeading(positions, t);
    // Only at the ends is the heading a whole handle. Inside, it is the difference over a step of
    // 0.001, which is tiny on a short curve and still has a valid direction, so the length is not
    // tested there.
    const bool isHandleOnItsEnd = !IsInsideBezier(t) && heading.LengthSquared() < NoLengthSquared;
    // A handle of no length has no direction to normalise, so the line from start to end stands in
    // for it.
    forward = (isHandleOnItsEnd ? positions[3] - positions[0] : heading).Normalized();
    // The up directions are blended with the same weights as the positions. A blend of differing
    // unit vectors is shorter than 1, hence the normalising.
    normal = BezierCubicFrom4Array(Gather(transforms, &engine::Transform::Up), t).Normalized();
    return BezierCubicFrom4Array(positions, t);
}

Vector3 CurveUtilityHyp::BezierQuadratic(Vector3 start, Vector3 mid, Vector3 end, float t) {
    // Blending twice gives the weights (1 - t) squared, 2t(1 - t) and t squared. With values 0, 10
    // and 0 at t = 0.5, the inner blends are 5 and 5, and so is the result.
    return Lerp(Lerp(start, mid, t), Lerp(mid, end, t), t);
}

float CurveUtilityHyp::BezierGetTForDistanceOffset(PointSpan positions, float t, float length) {
    const auto p = FirstFour(positions);
    const float u = 1 - t;
    const Vector3 velocity = (p[2] - p[3]) * (3 * u * u) + (p[1] - p[2]) * (6 * u * t) + (p[0] - p[1]) * (3 * t * t);
    return length / velocity.Length();
}

std::array<Vector3, 7> CurveUtilityHyp::BezierSubdivide(PointSpan source, float t) {
    const auto p = FirstFour(source);
    // De Casteljau's construction: each round blends neighbouring points at t, until one point on
    // the curve is left.
    const Vector3 p01 = Lerp(p[0], p[1], t);
    const Vector3 p12 = Lerp(p[1], p[2], t);
    const Vector3 p23 = Lerp(p[2], p[3], t);
    const Vector3 p012 = Lerp(p01, p12, t);
    const Vector3 p123 = Lerp(p12, p23, t);
    // Entries 0 to 3 control the part before t and entries 3 to 6 the part after it. Both share
    // entry 3, the point where the curve is split.
    return {p[0], p01, p012, Lerp(p012, p123, t), p123, p23, p[3]};
}

Points CurveUtilityHyp::BezierCubicPrecalculateTangents(PointSpan positions, float tangentScale) {
    RequireBezierChain(positions);
    Points handles;
    for (int segment = 0; HasSegment(positions, segment); ++segment) {
        const Controls controls = BezierControlsOf(positions, segment, tangentScale);
        // Only the two inner points are kept, so the handles of segment s are at 2s and 2s + 1.
        handles.insert(handles.end(), {controls[1], controls[2]});
    }
    return handles;
}

Vector3 CurveUtilityHyp::BezierCubic(PointSpan positions, float t, int segment, float tangentScale) {
    // The handles are derived afresh at each call, so moved points need no further update.
    return BezierCubicFrom4Array(BezierControlsOf(positions, segment, tangentScale), t);
}

Vector3 CurveUtilityHyp::BezierCubic(Vector3& forward, PointSpan positions, float t, int segment, float tangentScale) {
    const auto [start, startHandle, endHandle, end] = BezierControlsOf(positions, segment, tangentScale);
    return BezierCubic(forward, start, startHandle, endHandle, end, t);
}

Points CurveUtilityHyp::BezierCubicPrecalculatePositions(PointSpan positions, int sampleCount, float tangentScale) {
    Points forwards;
    return BezierCubicPrecalculatePositions(forwards, positions, sampleCount, tangentScale);
}

Points CurveUtilityHyp::BezierCubicPrecalculatePositions(Points& forwards, PointSpan positions, int sampleCount,
                                                         float tangentScale) {
    // Checked ahead of the walk, so a chain that is too short throws even when no samples are
    // asked for.
    RequireBezierChain(positions);
    return WalkChain(forwards, positions, sampleCount, LastSample::ShortOfEnd, [&](Vector3& forward, float t, int s) {
        return BezierCubic(forward, positions, t, s, tangentScale);
    });
}

float CurveUtilityHyp::BezierCubicLengthEstimate(PointSpan positions, int samplesPerSegment, float tangentScale) {
    const int sampleCount = SampleCountOf(positions, samplesPerSegment);
    return LinearLengthEstimate(BezierCubicPrecalculatePositions(positions, sampleCount, tangentScale));
}

Vector3 CurveUtilityHyp::CatmullRomCubic(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    // Gives b at t = 0 and c at t = 1, while a and d only shape the tangents. For 0, 1, 2 and 3 at
    // t = 0.5, the square and cube terms vanish and the result is 1.5.
    return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * (t * t) + (b * 3 - a - c * 3 + d) * (t * t * t)) * 0.5f;
}

Vector3 CurveUtilityHyp::CatmullRomCubic(Vector3& forward, Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t,
                                         float delta) {
    const auto pointAt = [&](float at) { return CatmullRomCubic(a, b, c, d, at); };
    forward = ForwardOf(pointAt, t, delta);
    return pointAt(t);
}

Vector3 CurveUtilityHyp::CatmullRomCubic(PointSpan positions, float t, int segment) {
    Vector3 forward;
    return CatmullRomCubic(forward, positions, t, segment);
}

Vector3 CurveUtilityHyp::CatmullRomCubic(Vector3& forward, PointSpan positions, float t, int segment) {
    RequireCatmullRomPlace(positions, t, segment);
    const auto [a, b, c, d] = CatmullRomPiece(static_cast<int>(positions.size()), segment);
    return CatmullRomCubic(forward, positions[a], positions[b], positions[c], positions[d], t);
}

std::array<int, 4> CurveUtilityHyp::CatmullRomPiece(int pointCount, int segment) {
    // Where a neighbour is lacking, the end point is repeated. With 4 points, segment 0 gives 0,
    // 0, 1, 2 and segment 2 gives 1, 2, 3, 3. The segment itself is not checked, so callers must
    // pass a valid one.
    return {std::max(segment - 1, 0), segment, segment + 1, std::min(segment + 2, pointCount - 1)};
}

Points CurveUtilityHyp::CatmullRomPrecalculatePositions(PointSpan positions, int sampleCount) {
    Points forwards;
    return CatmullRomPrecalculatePositions(forwards, positions, sampleCount);
}

Points CurveUtilityHyp::CatmullRomPrecalculatePositions(Points& forwards, PointSpan positions, int sampleCount) {
    return WalkChain(forwards, positions, sampleCount, LastSample::AtEnd,
                     [&](Vector3& forward, float t, int s) { return CatmullRomCubic(forward, positions, t, s); });
}

Points CurveUtilityHyp::CatmullRomPrecalculatePositions(Points& forwards, Points& rights, TransformSpan transforms,
                                                        int sampleCount) {
    const Points positions = TransformsToPositions(transforms);
    // The walk appends one entry for each sample, so old entries have to go first for rights to
    // line up with forwards.
    rights.clear();
    return WalkChain(forwards, positions, sampleCount, LastSample::AtEnd, [&](Vector3& forward, float t, int s) {
        // Taken from the blended rotations and not from the path, so it need not be at right
        // angles to forward.
        rights.push_back(Slerp(transforms[s]->Rotation(), transforms[s + 1]->Rotation(), t) * Vector3::Right);
        return CatmullRomCubic(forward, positions, t, s);
    });
}

float CurveUtilityHyp::CatmullRomLengthEstimate(PointSpan positions, int samplesPerSegment) {
    const int sampleCount = SampleCountOf(positions, samplesPerSegment);
    // The straight pieces between samples cut across bends, so more samples bring the estimate
    // closer to the curve's length.
    return LinearLengthEstimate(CatmullRomPrecalculatePositions(positions, sampleCount));
}

}  // namespace vantric
