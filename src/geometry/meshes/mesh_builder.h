#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/curves/sampling.h"

namespace vantric {

/// Gathers the vertices and triangles of a generated mesh. One that is kept and cleared allocates nothing once its
/// size is steady.
class MeshBuilder : public engine::MeshChannels {
public:
    int VertexCount() const { return static_cast<int>(Vertices.size()); }
    void Clear();

    void AddVertex(engine::Vector3 position, engine::Vector2 uv);
    void AddVertex(engine::Vector3 position, engine::Vector2 uv, engine::Vector3 normal);
    void AddVertices(PointSpan positions, engine::Vector3 offset = {});

    void AddTriangle(int a, int b, int c) { Indices.insert(Indices.end(), {a, b, c}); }
    /// The triangles (a, b, c) and (c, b, d): from the front, a and b are the upper corners, left and right.
    void AddQuad(int a, int b, int c, int d) { Indices.insert(Indices.end(), {a, b, c, c, b, d}); }
    /// Joins two rows of `count` vertices, `stride` apart. From the front, they run to the right.
    void AddStrip(int upperRow, int lowerRow, int count, int stride = 1);
    /// The same, and joins the rows' ends to their starts.
    void AddClosedStrip(int upperRow, int lowerRow, int count);
    /// The mirror image of a strip: from the front, the rows run to the left.
    void AddRungs(int upperRow, int lowerRow, int count);
    void FlipFaces();

    /// Works the normals out unless they were given.
    void WriteTo(engine::Mesh& mesh) const;
    engine::Ref<engine::Mesh> Build(std::string name = {}) const;
};

/// Whether so many rings of so many vertices are few enough to build. If not, logs an error.
inline bool CheckGrid(int around, int along, const engine::Object* owner) {
    return CheckCount(int64_t{around} * along, 0, "The number of vertices", owner);
}

/// Destroys a mesh unless it is content, which others share.
void ReleaseMesh(engine::Ref<engine::Mesh> mesh);

/// Releases the filter's mesh and gives it another, or none. The new one goes with the filter.
void ReplaceMesh(engine::MeshFilter& filter, engine::Ref<engine::Mesh> mesh);

/// The mesh that a generator writes over and over: `kept`, which is made and given to the filter when it is missing.
engine::Mesh& KeptMesh(engine::Ref<engine::Mesh>& kept, engine::MeshFilter& filter, std::string_view name = {});

/// Does nothing unless the filter, its mesh and the collider are all there.
void CopyToCollider(engine::Ref<engine::MeshFilter> filter, engine::Ref<engine::MeshCollider> collider);

}  // namespace vantric
