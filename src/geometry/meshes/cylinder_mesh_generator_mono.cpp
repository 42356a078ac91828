/*
 * Generates a cylinder as a stack of vertex rings, then reshapes it by moving whole rings in or
 * out. GenerateMesh records which vertices belong to each ring and which way each one lies from
 * the axis, and the later methods work from those lists, so it has to run first. Changes of radius
 * go into `Vertices` and show only after UpdateMesh, which does not touch the collider. Target
 * vertices are a separate set, one for each ring, used only to measure how far the present shape
 * is from a curve.
 */
#include "geometry/meshes/cylinder_mesh_generator_mono.h"

namespace vantric {
namespace {

using engine::Vector2;
using engine::Vector3;

// With an area of {0, 0.5, 1, 0.5}, a share of (0.5, 0.5) lands at (0.5, 0.75).
Vector2 PointIn(engine::Rect area, Vector2 share) {
    return area.Min() + Scale(area.Size(), share);
}

}  // namespace

ENGINE_DESCRIBE(CylinderMeshGeneratorMono, ENGINE_OWN(MyTransform), ENGINE_OWN(MeshFilter), ENGINE_OWN(MeshCollider),
                ENGINE_OWN(MeshRenderer), Mesh, GenerateCaps, RadialCount, YCount, Height, Radius, InvertAroundNormals,
                InvertCapNormals, AroundUVRect, TopCapUVRect, BottomCapUVRect, Vertices, RingVertexIndices,
                VerticesDirectionsNormalized, ReferenceEdgeVertexIndices, TargetVertices, TestRingX, TestRadius,
                TestCurve, GenerateMesh, UpdateMesh, UpdateMeshCollider, SetRingRadius, ApplyCurveToEntireMesh,
                CalculateTargetVerticesFromCurve, GetCurrentTargetDistance, GetFloorRingIndexFromXInMeshSpace,
                GetFloorRingIndexFromYInMeshSpace, GetCeilRingIndexFromXInMeshSpace, GetCeilRingIndexFromYInMeshSpace,
                GetRoundedRingIndexFromX, TestRing, TestApplyCurve, TestCalculateTargetVertices,
                TestPrintReferenceVertices)

void CylinderMeshGeneratorMono::GenerateMesh() {
    const int around = std::max(RadialCount, 3);
    const int along = std::max(YCount, 1);
    if (!CheckGrid(around, along, this)) return;
    // There is one ring more than segments. This must come before the side is added, because
    // `RingCount()` reads the size of this list.
    RingVertexIndices.assign(along + 1, {});
    VerticesDirectionsNormalized.clear();
    ReferenceEdgeVertexIndices.clear();

    // The side has its seam twice, for the texture's sake.
    const std::vector<Vector3> directions = Arc::InXZ({}, 1).Points(around + 1);
    MeshBuilder builder;
    AddSide(builder, directions);
    if (GenerateCaps) {
        // The caps leave out the last direction, which repeats the first for the side's seam.
        AddCap(builder, PointSpan(directions).first(around), true);
        AddCap(builder, PointSpan(directions).first(around), false);
    }
    Vertices = builder.Vertices;
    _mesh = builder.Build("CylinderGenerated");
    MeshFilter->SetOwnMesh(_mesh);
    UpdateMeshCollider();
}

void CylinderMeshGeneratorMono::UpdateMesh() {
    if (!_mesh) return engine::Log::Error("Mesh is null!", this);
    _mesh->OverwriteVertices(Vertices);
}

void CylinderMeshGeneratorMono::UpdateMeshCollider() {
    if (MeshCollider && MeshCollider->IsEnabled()) MeshCollider->SetSharedMesh(_mesh);
}

void CylinderMeshGeneratorMono::SetRingRadius(int ringIndex, float newRadius) {
    // Both limits are tested because `YCount` can be changed after the rings were made.
    if (ringIndex < 0 || ringIndex > YCount || ringIndex >= RingCount()) return;
    for (const int index : RingVertexIndices[ringIndex]) {
        Vector3& vertex = Vertices.at(index);
        // The stored direction is used instead of scaling the vertex, so a ring that was shrunk to
        // radius 0 can open again.
        vertex = (VerticesDirectionsNormalized.at(index) * newRadius).WithY(vertex.y);
    }
}

void CylinderMeshGeneratorMono::ApplyCurveToEntireMesh(const engine::Curve& curve) {
    for (int ring = 0; ring < RingCount(); ++ring) {
        // This starts from `Radius`, not from the ring's present size, so applying a curve twice
        // does not shrink the ring twice.
        SetRingRadius(ring, curve.Evaluate(SampleFraction(ring, RingCount())) * Radius);
    }
    UpdateMesh();
}

void CylinderMeshGeneratorMono::CalculateTargetVerticesFromCurve(const engine::Curve& curve) {
    TargetVertices.clear();
    for (int ring = 0; ring < RingCount(); ++ring) {
        const float share = curve.Evaluate(SampleFraction(ring, RingCount()));
        TargetVertices.push_back(Scale(ReferenceVertex(ring), {share, 1, share}));
    }
}

float CylinderMeshGeneratorMono::GetCurrentTargetDistance() const {
    float sum = 0;
    // Throws when there are fewer targets than rings, so they have to be calculated after the
    // latest GenerateMesh.
    for (int ring = 0; ring < RingCount(); ++ring) sum += Distance(TargetVertices.at(ring), ReferenceVertex(ring));
    return sum;
}

void CylinderMeshGeneratorMono::TestRing() {
    // With a height of 2 and 4 segments, x = 0.3 gives (1 + 0.3) / 0.5 = 2.6, and so ring 2.
    const int ring = GetFloorRingIndexFromXInMeshSpace(TestRingX);
    if (ring < 0 || ring > YCount) {
        constexpr std::string_view Message = "Ring index for x = {0} is equal to {1} which is outside of [0,{2}] range";
        return engine::Log::Error(engine::Format(Message, TestRingX, ring, YCount), this);
    }
    SetRingRadius(ring, TestRadius);
    UpdateMesh();
}

void CylinderMeshGeneratorMono::TestPrintReferenceVertices() const {
    using engine::ToFixed;
    for (int ring = 0; ring < RingCount(); ++ring) {
        const auto [x, y, z] = ReferenceVertex(ring);
        engine::Log::Info(engine::Format("({0}, {1}, {2})", ToFixed(x, 2), ToFixed(y, 2), ToFixed(z, 2)), this);
    }
}

void CylinderMeshGeneratorMono::AddRingVertex(MeshBuilder& builder, int ring, Vector3 outward, Vector2 uv,
                                              Vector3 normal) {
    // The count before adding is the index that the new vertex gets. The direction is stored in
    // the same step, so one index serves both lists.
    RingVertexIndices[ring].push_back(builder.VertexCount());
    VerticesDirectionsNormalized.push_back(outward);
    builder.AddVertex((outward * Radius).WithY((SampleFraction(ring, RingCount()) - 0.5f) * Height), uv, normal);
}

void CylinderMeshGeneratorMono::AddSide(MeshBuilder& builder, PointSpan directions) {
    const int perRing = static_cast<int>(directions.size());
    for (int ring = 0; ring < RingCount(); ++ring) {
        ReferenceEdgeVertexIndices.push_back(builder.VertexCount());
        for (int i = 0; i < perRing; ++i) {
            const Vector2 uv = PointIn(AroundUVRect, {SampleFraction(i, perRing), SampleFraction(ring, RingCount())});
            AddRingVertex(builder, ring, directions[i], uv, InvertAroundNormals ? -directions[i] : directions[i]);
        }
    }
    for (int column = 0; column < perRing - 1; ++column) {
        // The side has to be the first thing in the builder: `column` is used as a vertex index,
        // and the vertex count marks the end of the last ring. Three segments and two rings make 8
        // vertices, so column 0 joins 0 and 1 to 4 and 5, then stops.
        for (int low = column; low + perRing < builder.VertexCount(); low += perRing) {
            const int high = low + perRing;
            builder.AddTriangle(low, high + 1, low + 1);
            builder.AddTriangle(low, high, high + 1);
        }
    }
}

void CylinderMeshGeneratorMono::AddCap(MeshBuilder& builder, PointSpan directions, bool isTop) {
    const int first = builder.VertexCount();
    const Vector3 normal = isTop != InvertCapNormals ? Vector3::Up : Vector3::Down;
    for (const Vector3 outward : directions) {
        // Directions reach from -1 to 1, so adding one and halving gives a share from 0 to 1.
        const Vector2 uv = PointIn(isTop ? TopCapUVRect : BottomCapUVRect, (outward.XZ() + Vector2::One) / 2);
        AddRingVertex(builder, isTop ? RingCount() - 1 : 0, outward, uv, normal);
    }
    // The cap is a fan from its first rim vertex, with no middle vertex, so n vertices give n - 2
    // triangles. The top swaps two corners to face the other way.
    for (int rim = first + 1; rim + 1 < builder.VertexCount(); ++rim) {
        builder.AddTriangle(first, isTop ? rim + 1 : rim, isTop ? rim : rim + 1);
    }
}

}  // namespace vantric
