#pragma once

#include "geometry/meshes/mesh_builder.h"

namespace vantric {

/// A thin band around the y axis. It is one-sided, and faces outwards when the angle grows from start to end.
class GenerateRingModel : public engine::Component {
public:
    engine::Ref<engine::MeshFilter> MeshFilter;
    int RadialCount = 36;
    /// The band's height.
    float Thickness = 0.1f;
    float Radius = 0.5f;
    float StartAngle = 0;
    float EndAngle = 360;

    void Generate();

    ENGINE_CLASS(GenerateRingModel, engine::Component)
};

/// A square floor with a square hole in its middle. The texture repeats once a unit.
class GenerateFloorWithHoleMesh : public engine::Component {
public:
    float OuterSizeHalf = 1000;
    float HoleSizeHalf = 2.5f;
    engine::Ref<engine::MeshFilter> MeshFilter;

    engine::Ref<engine::Mesh> Mesh() const { return _mesh; }
    void Generate();

private:
    engine::Ref<engine::Mesh> _mesh;

    ENGINE_CLASS(GenerateFloorWithHoleMesh, engine::Component)
};

/// A vertex that is typed in.
struct PointData {
    engine::Vector3 Position;
    engine::Vector2 Uv;

    ENGINE_STRUCT(PointData)
};

/// A mesh that is typed in as points and indices.
class GenerateMeshFromPoints : public engine::Component {
public:
    std::vector<PointData> PointList;
    std::vector<int> Indices;
    engine::Ref<engine::MeshFilter> MeshFilter;

    /// Leaves the filter's previous mesh alive. Throws for an index out of range.
    void Generate();

    ENGINE_CLASS(GenerateMeshFromPoints, engine::Component)
};

}  // namespace vantric
