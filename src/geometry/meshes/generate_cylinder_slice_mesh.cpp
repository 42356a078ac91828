/*
 * Builds a closed wedge from a single outline, which holds the axis point and then the points
 * along the rim. GenerateMesh uses it once for the flat lids and again for the walls, each time at
 * the base and raised by the height. GenerateMyMesh puts the result into the filter after
 * destroying an earlier slice, which is recognised by its mesh name.
 */
#include "geometry/meshes/generate_cylinder_slice_mesh.h"

namespace vantric {
namespace {

using engine::Vector3;

/// `outline` is the axis and then the rim.
void AddLids(MeshBuilder& builder, PointSpan outline, Vector3 rise) {
    // The indices count from 0, so the lids must go into an empty builder, raised outline first.
    // With 4 outline points the upper triangles are (1, 2, 0) and (2, 3, 0), and the lower ones
    // (5, 4, 6) and (6, 4, 7), wound the other way.
    const int count = static_cast<int>(outline.size());
    builder.AddVertices(outline, rise);
    builder.AddVertices(outline);
    for (int i = 1; i < count - 1; ++i) builder.AddTriangle(i, i + 1, 0);
    for (int i = 1; i < count - 1; ++i) builder.AddTriangle(count + i, count, count + i + 1);
}

/// The two cut faces and the round wall each have vertices of their own, so that the edges between them are sharp.
void AddWalls(MeshBuilder& builder, PointSpan outline, Vector3 rise) {
    const PointSpan rim = outline.subspan(1);
    const std::array endCut{rim.back(), outline.front()};
    const std::array<PointSpan, 3> walls{outline.first(2), rim, endCut};

    // All the raised rows come before all the lower ones, in the same wall order, so the vertex
    // below is always `rowLength` further on. Three rim points give 2 + 3 + 2 = 7.
    int top = builder.VertexCount();
    for (const PointSpan wall : walls) builder.AddVertices(wall, rise);
    const int rowLength = builder.VertexCount() - top;
    for (const PointSpan wall : walls) {
        builder.AddVertices(wall);
        builder.AddRungs(top, top + rowLength, static_cast<int>(wall.size()));
        top += static_cast<int>(wall.size());
    }
}

}  // namespace

ENGINE_DESCRIBE(GenerateCylinderSliceMesh, ENGINE_OWN(MeshFilter), TestDegreesPerVertex, TestRadius, TestHeight,
                TestAngleSpan, ENGINE_OVERLOAD(GenerateMesh, float, float, float, float),
                ENGINE_OVERLOAD(GenerateMesh, float, float, float, float, float), GenerateMyMesh, TestGenerateMesh,
                DestroyMesh, DestroyOldMesh)

engine::Ref<engine::Mesh> GenerateCylinderSliceMesh::GenerateMesh(float degreesPerVertex, float radius, float height,
                                                                  float angleSpan, float startAngle) const {
    const int stepCount = degreesPerVertex > angleSpan ? 1 : engine::CeilToInt(angleSpan / degreesPerVertex);
    if (!CheckCount(stepCount, 1, "The slice's number of steps", this)) return nullptr;

    const Arc rim{{}, Vector3::Right * radius, Vector3::Back * radius, startAngle, angleSpan};
    std::vector<Vector3> outline{Vector3::Zero};
    for (int i = 0; i < stepCount; ++i) {
        outline.push_back(rim.AtAngle(startAngle + degreesPerVertex * static_cast<float>(i)));
    }
    // The end is added separately because the last step may be shorter: 12 degrees in steps of 5
    // give points at 0, 5, 10 and 12.
    outline.push_back(rim.At(1));

    MeshBuilder builder;
    AddLids(builder, outline, Vector3::Up * height);
    AddWalls(builder, outline, Vector3::Up * height);
    return builder.Build(std::string(CustomMeshName));
}

void GenerateCylinderSliceMesh::GenerateMyMesh(float radius, float height, float angleSpan) {
    // The old slice is found through the filter, so it must go before the filter gets another
    // mesh.
    DestroyMesh();
    MeshFilter->SetOwnMesh(GenerateMesh(TestDegreesPerVertex, radius, height, angleSpan));
}

void GenerateCylinderSliceMesh::DestroyOldMesh(const engine::MeshFilter& meshFilter) {
    const engine::Ref<engine::Mesh> mesh = meshFilter.SharedMesh();
    if (mesh && mesh->Name() == CustomMeshName) ReleaseMesh(mesh);
}

}  // namespace vantric
