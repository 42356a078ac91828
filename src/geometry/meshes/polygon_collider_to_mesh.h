#pragma once

#include "engine/physics2d/collider_2d.h"
#include "geometry/meshes/mesh_builder.h"

namespace vantric {

/// Gives the first path of a 2D polygon collider a visible fill, a frame, and 3D colliders of both.
class PolygonColliderToMesh : public engine::Component {
public:
    engine::Ref<engine::PolygonCollider2D> PolygonCollider;

    /// The fill faces -z.
    bool UseFill = true;
    engine::Ref<engine::MeshFilter> MeshFilterFill;
    bool UseMeshColliderFill = false;
    engine::Ref<engine::MeshCollider> MeshColliderFill;
    // The depths between which the fill's collider reaches.
    float OutlineZMin = -2.5f;
    float OutlineZMax = 0;

    /// The frame lies outside an anticlockwise path, and inside a clockwise one.
    bool UseOutline = false;
    engine::Ref<engine::MeshFilter> MeshFilterOutline;
    bool UseMeshColliderOutline = false;
    engine::Ref<engine::MeshCollider> MeshColliderOutline;
    /// How many thicknesses a sharp corner of the frame may stick out.
    float MaxMergeVertexDist = 3;
    float OutlineThickness = 0.5f;
    float ZThickness = 1;

    bool CreateMeshOnEnable = false;

    void CreateMesh();

private:
    void WhenEnabled() override;
    void WhenDestroyed() override { engine::Destroy(_solid); }
    void CreateFill(PointSpan path, const std::vector<int>& triangles);
    void CreateSolid(PointSpan path, const std::vector<int>& triangles);
    void CreateFrame(PointSpan path);
    std::vector<engine::Vector3> OuterEdgeOf(PointSpan path) const;

    engine::Ref<engine::Mesh> _solid;

    ENGINE_CLASS(PolygonColliderToMesh, engine::Component)
};

}  // namespace vantric
