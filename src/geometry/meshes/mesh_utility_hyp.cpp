/*
 * Measures triangles, polygons and meshes and tests points against them, with functions that keep
 * no state. Areas in the plane come from signed areas whose sign is dropped, so winding does not
 * affect them; areas in space come from side lengths. Index lists are read three entries at a
 * time, one triangle a step.
 */
#include "geometry/meshes/mesh_utility_hyp.h"

#include "engine/math/polygon.h"
#include "geometry/meshes/mesh_builder.h"

namespace vantric {

using engine::Vector2;
using engine::Vector3;

std::vector<Vector3> MeshUtilityHyp::GetPointsInCircleXY(float radius, int count, float angleRange, float angleOffset) {
    return Arc::InXY({}, radius, angleOffset, angleRange).Points(count);
}

engine::Ref<engine::Mesh> MeshUtilityHyp::GenerateMeshFromTriangles(std::span<const Vector2> positions,
                                                                    std::span<const int> indices, float zPos) {
    MeshBuilder builder;
    for (const Vector2 position : positions) builder.Vertices.push_back(ToVector3(position, zPos));
    builder.Indices.assign(indices.begin(), indices.end());
    const engine::Ref<engine::Mesh> mesh = builder.Build("MeshFromTriangles");
    // Follows Build, which has worked out the normals because the builder was given none.
    mesh->RecalculateTangents();
    return mesh;
}

float MeshUtilityHyp::GetSurfaceSizeOfPolygonOnZ(PointSpan ringVertices) {
    std::vector<Vector2> outline;
    // Dropping z means that a tilted ring is measured by its projection.
    for (const Vector3 vertex : ringVertices) outline.push_back(vertex.XY());
    return std::abs(engine::SignedArea(outline));
}

float MeshUtilityHyp::GetMeshArea(const engine::Mesh& mesh) {
    // Runs before the loop, which looks vertices up without a bounds check.
    mesh.Validate();
    const std::vector<Vector3>& vertices = mesh.Vertices();
    const std::vector<int>& indices = mesh.SubMesh(0);
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        area += GetTriangleArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
    return area;
}

float MeshUtilityHyp::GetTriangleArea(Vector3 sa, Vector3 sb, Vector3 sc) {
    const float a = Distance(sc, sb);
    const float b = Distance(sc, sa);
    const float c = Distance(sb, sa);
    // Sides 3, 4 and 5 give s = 6 and the product 6 * 3 * 2 * 1 = 36, so the area is 6.
    const float s = (a + b + c) / 2;
    // Heron's formula. Rounding can take a flat triangle's product below zero.
    return std::sqrt(std::abs(s * (s - a) * (s - b) * (s - c)));
}

float MeshUtilityHyp::TriangleArea2D(Vector2 d0, Vector2 d1, Vector2 d2) {
    // (0, 0), (2, 0), (0, 2) give a Sign of 4 and an area of 2.
    return std::abs(Sign(d1, d2, d0)) / 2;
}

float MeshUtilityHyp::CalculateArea2D(std::span<const Vector2> outline) {
    const std::vector<int> indices = engine::Triangulate(outline);
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        area += TriangleArea2D(outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]);
    }
    return area;
}

bool MeshUtilityHyp::IsPositionInArea(Vector2 pos, const std::vector<Vector2>& positions,
                                      std::span<const int> indices) {
    // A negative index turns into a huge unsigned one, so `at` rejects it as well.
    const auto corner = [&](size_t place) { return positions.at(indices[place]); };
    // Adding 2 to `i` avoids subtracting from an unsigned size, which would wrap for a short list.
    // One or two leftover indices are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (IsPointInTriangle2D(pos, corner(i), corner(i + 1), corner(i + 2))) return true;
    }
    return false;
}

bool MeshUtilityHyp::IsPointInTriangle2D(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3) {
    return engine::IsInTriangle(pt, v1, v2, v3);
}

float MeshUtilityHyp::Sign(Vector2 p1, Vector2 p2, Vector2 p3) {
    return engine::TwiceSignedArea(p1, p2, p3);
}

}  // namespace vantric
