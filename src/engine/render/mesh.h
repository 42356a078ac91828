#pragma once

#include <span>

#include "engine/scene/asset.h"

namespace engine {

/// Offsets, one for each vertex, that a renderer adds to a mesh by a weight of 0..100.
struct BlendShape {
    std::string Name;
    std::vector<Vector3> PositionOffsets;
    /// May be empty.
    std::vector<Vector3> NormalOffsets;

    ENGINE_STRUCT(BlendShape)
};

/// The lists of a mesh in the making.
struct MeshChannels {
    std::vector<Vector3> Vertices;
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uvs;
    std::vector<Color> Colors;
    std::vector<int> Indices;
};

/// Triangles, clockwise from the front. Channels are set one after another and checked when the mesh is used:
/// each is empty or has an entry for every vertex.
class Mesh : public Asset {
public:
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& Tangents() const { return _tangents; }
    const std::vector<Vector2>& Uvs() const { return _uvs; }
    void SetUvs(std::vector<Vector2> uvs);
    const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(std::vector<Color> colors);

    // For a mesh that changes every frame: these copy into the memory that it has.
    void OverwriteVertices(std::span<const Vector3> vertices);
    /// Leaves one sub-mesh, and no tangents or blend shapes.
    void Overwrite(const MeshChannels& channels);

    /// Three vertex indices for each triangle, of all sub-meshes in order.
    std::vector<int> Triangles() const;
    /// Leaves one sub-mesh.
    void SetTriangles(std::vector<int> indices);

    /// Each sub-mesh is drawn with the material in its slot. An index out of range throws.
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    void SetSubMeshCount(int count);
    const std::vector<int>& SubMesh(int index) const;
    void SetSubMesh(int index, std::vector<int> indices);

    const std::vector<BlendShape>& BlendShapes() const { return _blendShapes; }
    void AddBlendShape(BlendShape shape);
    /// -1 when there is none of that name.
    int FindBlendShape(std::string_view name) const;

    /// Follows the vertices by itself, and holds each blend shape at its full weight.
    const engine::Bounds& Bounds() const;
    /// Averages the faces around each vertex. Vertices that merely share a place stay apart.
    void RecalculateNormals();
    void RecalculateTangents();
    void Clear();

    /// Adds another mesh's vertices, moved and tinted, and its triangles to one sub-mesh, which is made if need be.
    /// A mirroring matrix keeps the faces outward. Blend shapes of one name are joined.
    void Append(const Mesh& other, const Matrix4& matrix = {}, Color tint = Color::White, int subMesh = 0);

    /// Throws, naming the mesh, when channels differ in length or an index is out of range.
    void Validate() const;
    /// Changes whenever the mesh does.
    uint32_t Version() const { return _version; }

protected:
    void AfterLoad() override;

private:
    size_t CheckedSubMesh(int index) const;
    void AppendBlendShapes(const Mesh& other, const Matrix4& matrix);

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<std::vector<int>> _subMeshes{1};
    std::vector<BlendShape> _blendShapes;
    uint32_t _version = 1;
    mutable uint32_t _boundsVersion = 0;
    mutable engine::Bounds _bounds;

    ENGINE_CLASS(Mesh, Asset)
};

}  // namespace engine
