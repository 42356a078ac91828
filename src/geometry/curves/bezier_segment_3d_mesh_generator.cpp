/*
 * Builds a ribbon mesh along a chain of Bezier segments, and turns a fraction of the whole track
 * into a segment and a parameter on it. CalculateLength measures the segments and stores the share
 * of the track that each one takes; Find looks fractions up in that table. Positions follow the
 * control transforms as they are at the call, but the shares stay as last measured, so
 * CalculateLength has to run again after the segments change. GenerateMesh does this itself.
 */
#include "geometry/curves/bezier_segment_3d_mesh_generator.h"

#include "core/util/check_index.h"
#include "geometry/curves/distance_table.h"
#include "geometry/meshes/mesh_builder.h"

namespace vantric {
namespace {

using engine::Vector3;

// The length is that of the straight pieces between the samples, so it comes closer to the curve's
// own length as pointCount grows.
DistanceTable Measure(const BezierSegment& segment, int pointCount) {
    return DistanceTable(SampleEvenly(pointCount, [&](float t) { return segment.GetPosition(t); }));
}

}  // namespace

ENGINE_DESCRIBE(BezierSegment3DMeshGenerator, StartTransform, EndTransform, ENGINE_OWN(MeshFilter), MeshCollider,
                BezierSegmentList, Width, PointCount, UVPerUnit, Material, HasGeneratedMesh, TotalLength,
                SegmentLengthTStartEndList, CanDrawGizmos, CanDrawGizmosAlways, GizmoColor, GizmoRadius, GizmoT,
                GizmoVectorLength, GetPositionForT, PositionTransform, GenerateMesh, CalculateLength, DestroyMesh)

Vector3 BezierSegment3DMeshGenerator::GetPositionForT(float t) const {
    const Place place = Find(t);
    return place.Segment.GetPosition(place.LocalT);
}

Vector3 BezierSegment3DMeshGenerator::GetPositionForwardNormalForT(float t, Vector3& normal, Vector3& forward) const {
    const Place place = Find(t);
    return GetPositionForwardNormalForTSegment(place.Segment, place.LocalT, normal, forward);
}

Vector3 BezierSegment3DMeshGenerator::GetPositionForwardNormalForTSegment(const BezierSegment& segment, float t,
                                                                          Vector3& normal, Vector3& forward) const {
    return segment.GetPosition(t, normal, forward);
}

void BezierSegment3DMeshGenerator::PositionTransform(engine::Transform& transform, float t) const {
    Vector3 normal;
    Vector3 forward;
    const Vector3 position = GetPositionForwardNormalForT(t, normal, forward);
    // The normal serves as the up direction, so the transform banks with the track.
    transform.SetPositionAndRotation(position, engine::Quaternion::LookRotation(forward, normal));
}

DistanceTable BezierSegment3DMeshGenerator::MeasureDistances(int sampleCount) const {
    if (!CheckCount(sampleCount, 2, "The sample count", this)) return {};
    return DistanceTable(SampleEvenly(sampleCount, [&](float t) { return GetPositionForT(t); }));
}

void BezierSegment3DMeshGenerator::GenerateMesh() {
    // Both checks come before any change, so a refused call leaves the old mesh and table in
    // place.
    if (!CheckNotEmpty(BezierSegmentList, "BezierSegmentList", this)) return;
    if (!CheckCount(PointCount, 2, "PointCount", this)) return;
    HasGeneratedMesh = true;
    MeshBuilder builder;
    for (const engine::Ref<BezierSegment> segment : BezierSegmentList) AddSegment(builder, *segment);
    // This has to come before the texture scale, which uses TotalLength, and before StartTransform
    // is placed, which looks its segment up in the table.
    CalculateLength();
    Material->SetTextureScale("_MainTex", {UVPerUnit * TotalLength, 1});

    // The filter must hold the new mesh before the collider copies from it.
    MeshFilter->SetOwnMesh(builder.Build("BezierSegment3D"));
    CopyToCollider(MeshFilter, MeshCollider);
    if (StartTransform) PositionTransform(*StartTransform, 0);
    if (EndTransform) PositionTransform(*EndTransform, 1);
}

void BezierSegment3DMeshGenerator::CalculateLength() {
    TotalLength = 0;
    SegmentLengthTStartEndList.clear();
    for (const engine::Ref<BezierSegment> segment : BezierSegmentList) {
        const float length = Measure(*segment, PointCount).Length();
        // The shares need the total length, so they stay 0 until the second loop.
        SegmentLengthTStartEndList.push_back({length, 0, 0});
        TotalLength += length;
    }

    // Turns the lengths into adjoining shares: lengths of 30 and 10 give 0 to 0.75 and 0.75 to 1.
    float covered = 0;
    for (auto& [length, start, end] : SegmentLengthTStartEndList) {
        start = engine::InverseLerp(0, TotalLength, covered);
        covered += length;
        end = engine::InverseLerp(0, TotalLength, covered);
    }
    // Rounding could leave the last end just under 1. A t between that end and 1 would then match
    // no entry in Find and land on the first segment.
    if (!SegmentLengthTStartEndList.empty()) SegmentLengthTStartEndList.back().z = 1;
}

void BezierSegment3DMeshGenerator::DestroyMesh() {
    ReplaceMesh(*MeshFilter, nullptr);
}

BezierSegment3DMeshGenerator::Place BezierSegment3DMeshGenerator::Find(float t) const {
    if (BezierSegmentList.empty()) throw engine::Error("the track has no segments");
    // From 1 on, the track's end is returned without the table, so larger values are held there.
    if (t >= 1) return {*BezierSegmentList.back(), 1};
    for (size_t i = 0; i < SegmentLengthTStartEndList.size(); ++i) {
        const auto [length, start, end] = SegmentLengthTStartEndList[i];
        // The first segment whose end reaches t is taken, so a joint belongs to the earlier one.
        // With shares 0 to 0.75 and 0.75 to 1, t = 0.9 lies on the second segment at 0.6.
        if (end >= t) return {*BezierSegmentList.at(i), engine::InverseLerp(start, end, t)};
    }
    // With an empty table, as before the first measurement, t is taken as the parameter of the
    // first segment.
    return {*BezierSegmentList.front(), t};
}

void BezierSegment3DMeshGenerator::AddSegment(MeshBuilder& builder, const BezierSegment& segment) const {
    const int first = builder.VertexCount();
    // u goes on from the last vertex of the segment before, so the texture does not start anew at
    // a joint.
    const float startDistance = builder.Uvs.empty() ? 0 : builder.Uvs.back().x;
    const DistanceTable distances = Measure(segment, PointCount);
    for (int i = 0; i < PointCount; ++i) {
        Vector3 normal;
        Vector3 forward;
        const Vector3 center = segment.GetPosition(SampleFraction(i, PointCount), normal, forward);
        // The normal is blended from up directions and need not be at right angles to forward. The
        // cross product can then be shorter than 1, and without normalising it the ribbon would
        // narrow there.
        const Vector3 toEdge = Cross(normal, forward).Normalized() * (Width / 2);
        const float u = startDistance + distances.DistanceTo(i);
        builder.AddVertex(center - toEdge, {u, 0});
        builder.AddVertex(center + toEdge, {u, 1});
    }
    // The vertices of the two edges alternate, so each edge is reached with a stride of 2,
    // starting at first and at first + 1.
    builder.AddStrip(first, first + 1, PointCount, 2);
}

void BezierSegment3DMeshGenerator::DrawGuides(bool isSelected) {
    if (!CanDrawGizmos || BezierSegmentList.empty() || !(isSelected || CanDrawGizmosAlways)) return;
    Vector3 normal;
    Vector3 forward;
    const Vector3 position = GetPositionForwardNormalForT(GizmoT, normal, forward);
    const engine::GuideColor color(GizmoColor);
    engine::Guides::WireSphere(position, GizmoRadius);
    engine::Guides::Line(position, position + forward * GizmoVectorLength);
    engine::Guides::Line(position, position + normal * GizmoVectorLength);
}

}  // namespace vantric
