/*
 * Adds vertices to a MeshBuilder row by row and then joins the rows by index, so the order of the
 * loops and the offsets passed to the builder must change together. The generator that works from
 * points takes its indices as they are typed instead.
 */
#include "geometry/meshes/simple_mesh_generators.h"

namespace vantric {

using engine::Vector2;
using engine::Vector3;

ENGINE_DESCRIBE(GenerateRingModel, ENGINE_OWN(MeshFilter), RadialCount, Thickness, Radius, StartAngle, EndAngle,
                Generate)
ENGINE_DESCRIBE(GenerateFloorWithHoleMesh, OuterSizeHalf, HoleSizeHalf, ENGINE_OWN(MeshFilter), Mesh, Generate)
ENGINE_DESCRIBE(PointData, Position, Uv)
ENGINE_DESCRIBE(GenerateMeshFromPoints, PointList, Indices, MeshFilter, Generate)

void GenerateRingModel::Generate() {
    if (!CheckCount(RadialCount, 2, "RadialCount", this)) return;
    // A radius of 1 makes each sample a unit vector, which serves as the normal and, times Radius,
    // as the position.
    const Arc directions = Arc::InXZ({}, 1, StartAngle, EndAngle - StartAngle);
    MeshBuilder builder;
    for (const float level : {0.f, 1.f}) {
        for (int i = 0; i < RadialCount; ++i) {
            const float t = SampleFraction(i, RadialCount);
            const Vector3 outward = directions.At(t);
            builder.AddVertex((outward * Radius).WithY((level - 0.5f) * Thickness), {level, t}, outward);
        }
    }
    // With a RadialCount of 36 the bottom row is vertices 0 to 35 and the top row 36 to 71.
    builder.AddRungs(0, RadialCount, RadialCount);
    ReplaceMesh(*MeshFilter, builder.Build());
}

void GenerateFloorWithHoleMesh::Generate() {
    constexpr Vector2 Corners[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    constexpr int CornerCount = std::ssize(Corners);
    MeshBuilder builder;
    for (const float halfSize : {HoleSizeHalf, OuterSizeHalf}) {
        for (const Vector2 corner : Corners) {
            builder.AddVertex(Vector3{corner.x, 0, corner.y} * halfSize, corner * halfSize);
        }
    }
    // Vertices 0 to 3 are the hole's corners and 4 to 7 the outer ones. The strip is closed, so
    // the last pair is joined to the first.
    builder.AddClosedStrip(0, CornerCount, CornerCount);
    builder.WriteTo(KeptMesh(_mesh, *MeshFilter));
}

void GenerateMeshFromPoints::Generate() {
    MeshBuilder builder;
    for (const PointData& point : PointList) builder.AddVertex(point.Position, point.Uv);
    builder.Indices = Indices;
    MeshFilter->SetSharedMesh(builder.Build());
}

}  // namespace vantric
