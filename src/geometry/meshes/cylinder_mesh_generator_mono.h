#pragma once

#include "geometry/meshes/mesh_builder.h"

namespace vantric {

/// A cylinder along the y axis, stacked from rings whose radii can be changed as on a lathe.
class CylinderMeshGeneratorMono : public engine::Component {
public:
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::MeshFilter> MeshFilter;
    /// Optional.
    engine::Ref<engine::MeshCollider> MeshCollider;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    bool GenerateCaps = true;
    // Segments round the axis, and along it.
    int RadialCount = 45;
    int YCount = 100;
    float Height = 1;
    float Radius = 0.5f;
    bool InvertAroundNormals = false;
    bool InvertCapNormals = false;
    engine::Rect AroundUVRect{0, 0.5f, 1, 0.5f};
    engine::Rect TopCapUVRect{0, 0, 0.5f, 0.5f};
    engine::Rect BottomCapUVRect{0.5f, 0, 0.5f, 0.5f};

    /// The working copy that UpdateMesh shows.
    std::vector<engine::Vector3> Vertices;
    /// From the bottom up. An end ring also lists its cap's vertices.
    std::vector<std::vector<int>> RingVertexIndices;
    std::vector<engine::Vector3> VerticesDirectionsNormalized;
    /// Each ring's vertex at angle 0.
    std::vector<int> ReferenceEdgeVertexIndices;
    /// Where those should be.
    std::vector<engine::Vector3> TargetVertices;

    float TestRingX = 0;
    float TestRadius = 0;
    engine::Curve TestCurve = engine::Curve::EaseInOut(0, 1, 1, 0);

    engine::Ref<engine::Mesh> Mesh() const { return _mesh; }
    void GenerateMesh();
    /// Leaves the normals as they are.
    void UpdateMesh();
    void UpdateMeshCollider();

    /// Does not update the mesh, and ignores a ring that is not there.
    void SetRingRadius(int ringIndex, float newRadius);
    /// The curve gives a share of `Radius` from the bottom to the top.
    void ApplyCurveToEntireMesh(const engine::Curve& curve);
    /// The curve gives a share of each ring's present radius.
    void CalculateTargetVerticesFromCurve(const engine::Curve& curve);
    /// Summed over the rings.
    float GetCurrentTargetDistance() const;

    // All take a coordinate along the axis.
    int GetFloorRingIndexFromXInMeshSpace(float x) const { return engine::FloorToInt(RingAt(x)); }
    int GetFloorRingIndexFromYInMeshSpace(float y) const { return engine::FloorToInt(RingAt(y)); }
    int GetCeilRingIndexFromXInMeshSpace(float x) const { return engine::CeilToInt(RingAt(x)); }
    int GetCeilRingIndexFromYInMeshSpace(float y) const { return engine::CeilToInt(RingAt(y)); }
    /// For a cylinder that lies along the world's x axis.
    int GetRoundedRingIndexFromX(float x) const { return engine::RoundToInt(RingAt(x - GetTransform().Position().x)); }

    void TestRing();
    void TestApplyCurve() { ApplyCurveToEntireMesh(TestCurve); }
    void TestCalculateTargetVertices() { CalculateTargetVerticesFromCurve(TestCurve); }
    void TestPrintReferenceVertices() const;

private:
    int RingCount() const { return static_cast<int>(RingVertexIndices.size()); }
    float RingAt(float alongAxis) const { return (Height / 2 + alongAxis) / (Height / static_cast<float>(YCount)); }
    engine::Vector3 ReferenceVertex(int ring) const { return Vertices.at(ReferenceEdgeVertexIndices.at(ring)); }
    void AddRingVertex(MeshBuilder& builder, int ring, engine::Vector3 outward, engine::Vector2 uv,
                       engine::Vector3 normal);
    void AddSide(MeshBuilder& builder, PointSpan directions);
    void AddCap(MeshBuilder& builder, PointSpan directions, bool isTop);

    engine::Ref<engine::Mesh> _mesh;

    ENGINE_CLASS(CylinderMeshGeneratorMono, engine::Component)
};

}  // namespace vantric
