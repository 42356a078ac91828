/*
 * Builds tubes by placing a ring of vertices on each frame that a subclass samples, joining each
 * ring to the one before and closing the ends on request. Build fixes SampleCount first, because
 * SampleFrames reads it and the ring loop expects that many frames. The subclasses differ in where
 * the axes come from: one takes forward and right from the curve and derives up, the other takes
 * up and forward and derives right.
 */
#include "geometry/meshes/tube_generators.h"

#include "geometry/curves/curve_utility_hyp.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(TubeMeshGenerator, SampleCount, RadialCount, Radius, GenerateCaps, OverrideUpVectors, FirstUp, LastUp)
ENGINE_DESCRIBE(CatmullRomSegmentMeshGenerator, SegmentPoints, DrawGizmos, GizmoCurvePositionColor,
                GizmoCurveRightColor, GizmoCurveForwardColor, GizmoCurveUpColor, GizmoRightScale, GizmoForwardScale,
                GizmoUpScale)
ENGINE_DESCRIBE(BezierSegmentPipeMeshGenerator, ENGINE_OWN(BezierMeshGenerator))

void TubeMeshGenerator::OverrideEndUps(std::vector<Frame>& frames) const {
    // The frames must not be empty once the override is on, as the first and last are written
    // without a check.
    if (!OverrideUpVectors) return;
    frames.front().Up = FirstUp;
    frames.back().Up = LastUp;
}

bool TubeMeshGenerator::Build(MeshBuilder& builder) {
    // The raised value stays in the field, so the subclass samples the same number of rings as the
    // loop below reads.
    SampleCount = std::max(SampleCount, MinSampleCount);
    if (!CheckCount(RadialCount, 2, "RadialCount", this) || !CheckGrid(RadialCount, SampleCount, this)) return false;
    const std::vector<Frame> frames = SampleFrames();
    if (frames.empty()) return false;

    for (int ring = 0; ring < SampleCount; ++ring) {
        for (int i = 0; i < RadialCount; ++i) {
            const Vector3 point = RingPoint(frames[ring], i);
            builder.AddVertex(point, {SampleFraction(ring, SampleCount), SampleFraction(i, RadialCount)},
                              (point - frames[ring].Center).Normalized());
        }
        // Ring 1 with a RadialCount of 6 joins vertices 0 to 5 to vertices 6 to 11. These indices
        // count from zero, so the builder must arrive empty and the caps must come after the
        // rings.
        if (ring > 0) builder.AddClosedStrip((ring - 1) * RadialCount, ring * RadialCount, RadialCount);
    }
    if (GenerateCaps) {
        AddCap(builder, frames.front(), false);
        AddCap(builder, frames.back(), true);
    }
    return true;
}

Vector3 TubeMeshGenerator::RingPoint(const Frame& frame, int index) const {
    // The extra sample keeps the last vertex one step short of the full turn, where it would fall
    // on the first; the closed strip bridges that gap. Six vertices stand 60 degrees apart.
    return Arc{frame.Center, frame.Right * Radius, frame.Up * Radius}.At(SampleFraction(index, RadialCount + 1));
}

// The rim is added again instead of sharing the ring's vertices, because a cap's normals point
// along the tube and the ring's point outwards. The two caps are seen from opposite sides, so
// their triangles run in opposite directions.
void TubeMeshGenerator::AddCap(MeshBuilder& builder, const Frame& frame, bool facesForward) const {
    const Vector3 normal = facesForward ? frame.Forward : -frame.Forward;
    const int center = builder.VertexCount();
    builder.AddVertex(frame.Center, {}, normal);
    for (int i = 0; i < RadialCount; ++i) {
        builder.AddVertex(RingPoint(frame, i), {}, normal);
        const int rim = center + 1 + i;
        // The remainder leads the last triangle back to the first rim vertex: with a center of 600
        // and six rim vertices, 606 is followed by 601.
        const int next = center + 1 + (i + 1) % RadialCount;
        builder.AddTriangle(center, facesForward ? rim : next, facesForward ? next : rim);
    }
}

std::vector<TubeMeshGenerator::Frame> CatmullRomSegmentMeshGenerator::SampleFrames() const {
    if (std::ssize(SegmentPoints) < MinSegmentPointCount) {
        engine::Log::Error(engine::Format("Generating mesh requires at least {0} segment points", MinSegmentPointCount),
                           this);
        return {};
    }
    std::vector<Vector3> forwards;
    std::vector<Vector3> rights;
    const auto centers = CurveUtilityHyp::CatmullRomPrecalculatePositions(forwards, rights, SegmentPoints, SampleCount);
    std::vector<Frame> frames;
    for (size_t i = 0; i < centers.size(); ++i) {
        frames.push_back({centers[i], forwards[i], rights[i], Cross(forwards[i], rights[i])});
    }
    OverrideEndUps(frames);
    return frames;
}

void CatmullRomSegmentMeshGenerator::DrawGuides(bool /*isSelected*/) {
    // Leaving here keeps SampleFrames from logging its error on each draw while points are still
    // missing.
    if (!DrawGizmos || !AreAllSet(SegmentPoints, MinSegmentPointCount)) return;
    SampleCount = std::max(SampleCount, MinSampleCount);
    std::optional<Vector3> previous;
    for (const auto& [center, forward, right, up] : SampleFrames()) {
        if (previous) engine::Guides::Line(*previous, center, GizmoCurvePositionColor);
        previous = center;
        engine::Guides::Line(center, center + forward * GizmoForwardScale, GizmoCurveForwardColor);
        engine::Guides::Line(center, center + right * GizmoRightScale, GizmoCurveRightColor);
        engine::Guides::Line(center, center + Cross(forward, right) * GizmoUpScale, GizmoCurveUpColor);
    }
}

std::vector<TubeMeshGenerator::Frame> BezierSegmentPipeMeshGenerator::SampleFrames() const {
    std::vector<Frame> frames = SampleEvenly(SampleCount, [this](float t) {
        Frame frame;
        frame.Center = BezierMeshGenerator->GetPositionForwardNormalForT(t, frame.Up, frame.Forward);
        return frame;
    });
    OverrideEndUps(frames);
    // Right is derived only after the override, so the end rings turn with the up axes they were
    // given.
    for (Frame& frame : frames) frame.Right = Cross(frame.Up, frame.Forward);
    return frames;
}

}  // namespace vantric
