/*
 * Turns the first path of a 2D collider into a flat fill and a frame along its edge, each with an
 * optional 3D collider. CreateMesh lifts the path into space and passes it to CreateFill and
 * CreateFrame, which work independently. The fill's collider gets a separate closed solid, since
 * the visible fill has no depth, while the frame's filter and collider use the same mesh.
 */
#include "geometry/meshes/polygon_collider_to_mesh.h"

#include "engine/math/polygon.h"

namespace vantric {
namespace {

using engine::Vector3;

Vector3 RightOf(Vector3 from, Vector3 to) {
    // Right as seen along the path: going towards +x, this gives -y.
    return Cross(to - from, Vector3::Forward).Normalized();
}

/// Four vertices for each edge of the path: near and far at its start, then at its end.
void AddWallVertices(MeshBuilder& builder, PointSpan path, Vector3 depth) {
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector3 next = path[(i + 1) % path.size()];
        // Neighbouring edges share no vertices, so the walls meet in hard corners.
        builder.AddVertices(std::array{path[i] - depth, path[i] + depth, next - depth, next + depth});
    }
}

void ReplaceColliderMesh(engine::MeshCollider& collider, engine::Ref<engine::Mesh> mesh) {
    ReleaseMesh(collider.SharedMesh());
    collider.SetSharedMesh(mesh);
}

}  // namespace

ENGINE_DESCRIBE(PolygonColliderToMesh, ENGINE_OWN(PolygonCollider), UseFill, ENGINE_OWN(MeshFilterFill),
                UseMeshColliderFill, MeshColliderFill, OutlineZMin, OutlineZMax, UseOutline, MeshFilterOutline,
                UseMeshColliderOutline, MeshColliderOutline, MaxMergeVertexDist, OutlineThickness, ZThickness,
                CreateMeshOnEnable, CreateMesh)

void PolygonColliderToMesh::CreateMesh() {
    if (!PolygonCollider) return;
    const std::vector<engine::Vector2>& flatPath = PolygonCollider->GetPath(0);
    std::vector<Vector3> path;
    for (const engine::Vector2 point : flatPath) path.push_back(ToVector3(point));
    // The triangles index `flatPath`; they hold for `path` too, which has the same points in the
    // same order.
    if (UseFill && MeshFilterFill) CreateFill(path, engine::Triangulate(flatPath));
    if (UseOutline && MeshFilterOutline) CreateFrame(path);
}

void PolygonColliderToMesh::WhenEnabled() {
    if (CreateMeshOnEnable) CreateMesh();
}

void PolygonColliderToMesh::CreateFill(PointSpan path, const std::vector<int>& triangles) {
    MeshBuilder builder;
    builder.AddVertices(path);
    builder.Indices = triangles;
    ReplaceMesh(*MeshFilterFill, builder.Build("Generated From PolygonCollider"));
    if (UseMeshColliderFill && MeshColliderFill) CreateSolid(path, triangles);
}

void PolygonColliderToMesh::CreateSolid(PointSpan path, const std::vector<int>& triangles) {
    const int count = static_cast<int>(path.size());
    MeshBuilder builder;
    builder.AddVertices(path, Vector3::Forward * OutlineZMin);
    builder.AddVertices(path, Vector3::Forward * OutlineZMax);
    builder.Indices = triangles;
    // The far face takes the near triangles in reverse, which flips their winding, and shifts them
    // to the second copy of the path: with count 4, (0, 1, 2) becomes (6, 5, 4).
    std::transform(triangles.rbegin(), triangles.rend(), std::back_inserter(builder.Indices),
                   [count](int index) { return count + index; });
    builder.AddClosedStrip(0, count, count);
    // Kept in a field so that WhenDestroyed can destroy it, as no filter holds this mesh.
    _solid = builder.Build();
    ReplaceColliderMesh(*MeshColliderFill, _solid);
}

void PolygonColliderToMesh::CreateFrame(PointSpan path) {
    const std::vector<Vector3> outer = OuterEdgeOf(path);
    const Vector3 depth = Vector3::Forward * (ZThickness / 2);
    MeshBuilder builder;
    // For n points, this loop lays out the near path from 0, the near outer edge from n, the far
    // path from 2n and the far outer edge from 3n. The walls follow, outer from 4n and inner from
    // 8n, so the order of these calls has to match the index sums below.
    for (const Vector3 offset : {-depth, depth}) {
        builder.AddVertices(path, offset);
        builder.AddVertices(outer, offset);
    }
    AddWallVertices(builder, outer, depth);
    AddWallVertices(builder, path, depth);

    const int n = static_cast<int>(path.size());
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        const int outerWall = 4 * n + 4 * i;
        const int innerWall = 8 * n + 4 * i;
        builder.AddQuad(i, next, n + i, n + next);
        // The far face swaps the middle corners of the near one to face away from it. The two
        // walls below differ in the same way.
        builder.AddQuad(2 * n + i, 3 * n + i, 2 * n + next, 3 * n + next);
        builder.AddQuad(outerWall, outerWall + 2, outerWall + 1, outerWall + 3);
        builder.AddQuad(innerWall, innerWall + 1, innerWall + 2, innerWall + 3);
    }
    const engine::Ref<engine::Mesh> frame = builder.Build("Outline generated from PolygonCollider");
    ReplaceMesh(*MeshFilterOutline, frame);
    if (UseMeshColliderOutline && MeshColliderOutline) ReplaceColliderMesh(*MeshColliderOutline, frame);
}

std::vector<Vector3> PolygonColliderToMesh::OuterEdgeOf(PointSpan path) const {
    std::vector<Vector3> outer;
    for (size_t i = 0; i < path.size(); ++i) {
        // Adding the size before taking 1 away keeps the unsigned index from wrapping at the first
        // point.
        const Vector3 arriving = RightOf(path[(i + path.size() - 1) % path.size()], path[i]);
        const Vector3 leaving = RightOf(path[i], path[(i + 1) % path.size()]);
        const Vector3 miter = (arriving + leaving).Normalized();
        const float slant = Dot(arriving, miter);
        // Going 1 / slant along the miter keeps the frame one thickness wide beside both edges. At
        // a square's corner slant is about 0.71 and reach 1.41; where the path folds back, slant
        // nears 0 and the limit takes over.
        const float reach = slant > 0 ? std::min(MaxMergeVertexDist, 1 / slant) : MaxMergeVertexDist;
        outer.push_back(path[i] + miter * (reach * OutlineThickness));
    }
    return outer;
}

}  // namespace vantric
