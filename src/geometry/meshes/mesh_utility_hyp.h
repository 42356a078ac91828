#pragma once

#include "engine/render/mesh.h"
#include "geometry/curves/sampling.h"

namespace vantric {

/// Arithmetic on points, polygons and meshes. Angles are degrees, and flat things lie in the x-y plane.
class MeshUtilityHyp {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    /// The first point is at `angleOffset`, and the last `angleRange` further on.
    static std::vector<Vector3> GetPointsInCircleXY(float radius, int count, float angleRange, float angleOffset);
    /// The caller destroys it.
    static engine::Ref<engine::Mesh> GenerateMeshFromTriangles(std::span<const Vector2> positions,
                                                               std::span<const int> indices, float zPos);

    static float GetSurfaceSizeOfPolygonOnZ(PointSpan ringVertices);
    /// Of the first sub-mesh.
    static float GetMeshArea(const engine::Mesh& mesh);
    static float GetTriangleArea(Vector3 sa, Vector3 sb, Vector3 sc);
    static float TriangleArea2D(Vector2 d0, Vector2 d1, Vector2 d2);
    static float CalculateArea2D(std::span<const Vector2> outline);

    /// Whether the point is in any of the triangles. An index out of range throws.
    static bool IsPositionInArea(Vector2 pos, const std::vector<Vector2>& positions, std::span<const int> indices);
    /// For either winding. The edges count as inside.
    static bool IsPointInTriangle2D(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3);
    /// Positive when the three points run anticlockwise.
    static float Sign(Vector2 p1, Vector2 p2, Vector2 p3);
};

}  // namespace vantric
