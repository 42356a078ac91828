/*
 * Keeps a triangle mesh as parallel lists with one entry for each vertex, index lists for the
 * sub-meshes, and blend shapes. Setters accept lists of any length, so that channels can change
 * one after another; Validate checks that they agree, and the methods that compute normals and
 * tangents or append a mesh call it before they index by vertex. Changes raise `_version`, by
 * which Bounds knows that its stored box is out of date. New code that edits a list must raise it
 * too.
 */
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Turns normals as a matrix turns the surface, also a matrix that stretches or mirrors.
class NormalMatrix {
public:
    // The columns are the matrix's cofactors, which equal its inverse transpose times the
    // determinant. Nothing is divided, so a flattening matrix causes no division by zero, but
    // results are not of unit length. Under a scale of (2, 1, 1) the normal (1, 1, 0) becomes (1,
    // 2, 0), tilting away from the stretched axis.
    explicit NormalMatrix(const Matrix4& matrix) {
        const Vector3 x = matrix.Columns[0].XYZ();
        const Vector3 y = matrix.Columns[1].XYZ();
        const Vector3 z = matrix.Columns[2].XYZ();
        // The determinant is negative when the matrix mirrors, and the cofactors then point the
        // wrong way. Mirroring x gives the columns (1, 0, 0), (0, -1, 0) and (0, 0, -1); times -1
        // they flip x alone.
        _sign = Sign(Dot(Cross(x, y), z));
        _columns = {Cross(y, z), Cross(z, x), Cross(x, y)};
    }

    bool Mirrors() const { return _sign < 0; }
    Vector3 operator()(Vector3 n) const { return (_columns[0] * n.x + _columns[1] * n.y + _columns[2] * n.z) * _sign; }

private:
    std::array<Vector3, 3> _columns;
    float _sign;
};

/// Unlike `Normalized`, it keeps the direction of a tiny vector: the area of a small triangle is one.
Vector3 DirectionOf(Vector3 v) {
    const float length = v.Length();
    // A zero vector has no direction and stays zero instead of being divided by zero.
    return length > 0 ? v / length : Vector3::Zero;
}

/// Extends a channel of `oldCount` vertices by `addedCount`. A side that lacks the channel counts as all `blank`.
template <class T, class Convert>
void AppendChannel(std::vector<T>& to, size_t oldCount, const std::vector<T>& from, size_t addedCount, T blank,
                   Convert convert) {
    // The channel may stay absent only if converting a blank changes nothing. Appending 3
    // uncoloured vertices with a red tint to 4 uncoloured ones does create colours: 4 white, then
    // 3 red.
    if (to.empty() && from.empty() && convert(blank) == blank) return;
    to.resize(oldCount, blank);
    for (size_t i = 0; i < addedCount; ++i) to.push_back(convert(from.empty() ? blank : from[i]));
}

}  // namespace

ENGINE_DESCRIBE(BlendShape, Name, PositionOffsets, NormalOffsets)
ENGINE_DESCRIBE(Mesh, ENGINE_STORED(Vertices, _vertices), ENGINE_STORED(Normals, _normals), ENGINE_STORED(Uvs, _uvs),
                ENGINE_STORED(Colors, _colors), ENGINE_FIELD("SubMeshes", _subMeshes),
                ENGINE_FIELD("BlendShapes", _blendShapes), VertexCount, SubMeshCount, Triangles, Bounds,
                RecalculateNormals)

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    ++_version;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    _normals = std::move(normals);
    ++_version;
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
    _uvs = std::move(uvs);
    ++_version;
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    ++_version;
}

void Mesh::OverwriteVertices(std::span<const Vector3> vertices) {
    _vertices.assign(vertices.begin(), vertices.end());
    ++_version;
}

void Mesh::Overwrite(const MeshChannels& channels) {
    _vertices = channels.Vertices;
    _normals = channels.Normals;
    _uvs = channels.Uvs;
    _colors = channels.Colors;
    // These belong to the old vertices and might not match the new ones in number.
    _tangents.clear();
    _blendShapes.clear();
    // Keeps the first index list and its memory for the copy below, and raises the version for
    // this whole method.
    SetSubMeshCount(1);
    _subMeshes[0] = channels.Indices;
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> all;
    for (const std::vector<int>& indices : _subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

void Mesh::SetTriangles(std::vector<int> indices) {
    SetSubMeshCount(1);
    SetSubMesh(0, std::move(indices));
}

void Mesh::SetSubMeshCount(int count) {
    // A negative count acts as zero. Sub-meshes that remain keep their indices, and new ones start
    // empty.
    _subMeshes.resize(std::max(count, 0));
    ++_version;
}

const std::vector<int>& Mesh::SubMesh(int index) const {
    return _subMeshes[CheckedSubMesh(index)];
}

void Mesh::SetSubMesh(int index, std::vector<int> indices) {
    _subMeshes[CheckedSubMesh(index)] = std::move(indices);
    ++_version;
}

void Mesh::AddBlendShape(BlendShape shape) {
    _blendShapes.push_back(std::move(shape));
    ++_version;
}

int Mesh::FindBlendShape(std::string_view name) const {
    const auto found = std::ranges::find(_blendShapes, name, &BlendShape::Name);
    return found == _blendShapes.end() ? -1 : static_cast<int>(found - _blendShapes.begin());
}

const Bounds& Mesh::Bounds() const {
    // The exchange marks the box as current and yields the version it was made for. That starts at
    // 0 and `_version` at 1, so the first call computes.
    if (std::exchange(_boundsVersion, _version) == _version) return _bounds;
    Vector3 min = _vertices.empty() ? Vector3::Zero : _vertices[0];
    Vector3 max = min;
    const auto include = [&](Vector3 point) {
        min = Min(min, point);
        max = Max(max, point);
    };
    std::ranges::for_each(_vertices, include);
    for (const BlendShape& shape : _blendShapes) {
        // The lists may not have been validated yet, so the shorter one ends the loop. A vertex at
        // x = 1 with an offset of 2 makes the box reach 3.
        const size_t count = std::min(_vertices.size(), shape.PositionOffsets.size());
        for (size_t i = 0; i < count; ++i) include(_vertices[i] + shape.PositionOffsets[i]);
    }
    return _bounds = engine::Bounds::FromCorners(min, max);
}

void Mesh::RecalculateNormals() {
    // Comes before Validate, so that old normals of another count cannot make it throw, and gives
    // the sums below their zeros.
    _normals.assign(_vertices.size(), {});
    Validate();
    for (const std::vector<int>& indices : _subMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 first = _vertices[indices[i]];
            // Left unnormalised: its length is twice the triangle's area, so large faces weigh
            // more in the average.
            const Vector3 face = Cross(_vertices[indices[i + 1]] - first, _vertices[indices[i + 2]] - first);
            for (size_t corner = i; corner < i + 3; ++corner) _normals[indices[corner]] += face;
        }
    }
    for (Vector3& normal : _normals) normal = DirectionOf(normal);
    ++_version;
}

void Mesh::RecalculateTangents() {
    // Old tangents of another count would make Validate throw.
    _tangents.clear();
    if (_normals.empty()) RecalculateNormals();
    Validate();
    std::vector<Vector3> alongU(_vertices.size());
    std::vector<Vector3> alongV(_vertices.size());
    // Without texture coordinates no triangle is visited, the sums stay zero, and each vertex gets
    // an arbitrary perpendicular below.
    const std::vector<int> indices = _uvs.empty() ? std::vector<int>() : Triangles();
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 edgeA = _vertices[indices[i + 1]] - _vertices[indices[i]];
        const Vector3 edgeB = _vertices[indices[i + 2]] - _vertices[indices[i]];
        const Vector2 uvA = _uvs[indices[i + 1]] - _uvs[indices[i]];
        const Vector2 uvB = _uvs[indices[i + 2]] - _uvs[indices[i]];
        // Solving for the texture's directions would divide by this determinant. Only its sign
        // matters for a direction, and leaving out the division avoids trouble with triangles that
        // have no area in the texture.
        const float facing = Sign(uvA.x * uvB.y - uvA.y * uvB.x);
        for (size_t corner = i; corner < i + 3; ++corner) {
            alongU[indices[corner]] += (edgeA * uvB.y - edgeB * uvA.y) * facing;
            alongV[indices[corner]] += (edgeB * uvA.x - edgeA * uvB.x) * facing;
        }
    }
    for (size_t i = 0; i < _vertices.size(); ++i) {
        Vector3 tangent = DirectionOf(ProjectOnPlane(alongU[i], _normals[i]));
        // Happens when the sums cancel out, are zero or run along the normal.
        if (tangent == Vector3::Zero) tangent = AnyPerpendicular(_normals[i]);
        // W tells which way the second texture direction runs. With normal (0, 0, 1), tangent (1,
        // 0, 0) and V along (0, 1, 0) it is 1; where the texture is mirrored it is -1.
        _tangents.push_back({tangent.x, tangent.y, tangent.z, Sign(Dot(Cross(_normals[i], tangent), alongV[i]))});
    }
    ++_version;
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    _uvs.clear();
    _colors.clear();
    _blendShapes.clear();
    // Leaves one empty sub-mesh and raises the version for all the lists cleared above.
    SetTriangles({});
}

void Mesh::Append(const Mesh& other, const Matrix4& matrix, Color tint, int subMesh) {
    // Appending a mesh to itself would read lists while they grow, so it works from a copy.
    if (&other == this) return Append(Mesh(other), matrix, tint, subMesh);
    // Throws before this mesh has changed, and ensures that the channels read below are empty or
    // full.
    other.Validate();
    // Must come before the reference is taken, since resizing may move the index lists. A negative
    // index falls through to the check, which throws.
    if (subMesh >= SubMeshCount()) SetSubMeshCount(subMesh + 1);
    std::vector<int>& indices = _subMeshes[CheckedSubMesh(subMesh)];
    const NormalMatrix turn(matrix);
    const std::vector<int> added = other.Triangles();
    for (size_t i = 0; i < added.size(); i += 3) {
        for (const size_t corner : {0, 1, 2}) {
            // The vertices are added last, so VertexCount() is still the old count. With 4 old
            // vertices the triangle 0, 1, 2 becomes 4, 5, 6, or 6, 5, 4 under a mirroring matrix,
            // which would otherwise turn the face inside out.
            indices.push_back(VertexCount() + added[i + (turn.Mirrors() ? 2 - corner : corner)]);
        }
    }

    const size_t oldCount = _vertices.size();
    const size_t addedCount = other._vertices.size();
    AppendChannel(_normals, oldCount, other._normals, addedCount, {}, [&](Vector3 n) { return DirectionOf(turn(n)); });
    AppendChannel(_uvs, oldCount, other._uvs, addedCount, {}, std::identity());
    AppendChannel(_colors, oldCount, other._colors, addedCount, Color::White, [&](Color c) { return c * tint; });
    AppendChannel(_tangents, oldCount, other._tangents, addedCount, {}, [&](Vector4 tangent) {
        // A tangent lies in the surface and so turns with the matrix itself, not as normals do.
        // Mirroring reverses the cross product of normal and tangent, hence the change of sign in
        // w.
        const auto [x, y, z] = DirectionOf(matrix.TransformVector(tangent.XYZ()));
        return Vector4{x, y, z, turn.Mirrors() ? -tangent.w : tangent.w};
    });
    // Takes the old vertex count from `_vertices`, so it must run before the loop below extends
    // them.
    AppendBlendShapes(other, matrix);
    for (const Vector3 vertex : other._vertices) _vertices.push_back(matrix.TransformPoint(vertex));
    ++_version;
}

void Mesh::AppendBlendShapes(const Mesh& other, const Matrix4& matrix) {
    for (const BlendShape& shape : other._blendShapes) {
        // Starts without offsets; the loop below fills in zeros for the old vertices where `other`
        // has offsets to add.
        if (FindBlendShape(shape.Name) < 0) _blendShapes.push_back({shape.Name});
    }
    // Stands in for a shape that `other` lacks, so that the added vertices do not move with it.
    const BlendShape still;
    for (BlendShape& shape : _blendShapes) {
        const int index = other.FindBlendShape(shape.Name);
        const BlendShape& added = index < 0 ? still : other._blendShapes[index];
        AppendChannel(shape.PositionOffsets, _vertices.size(), added.PositionOffsets, other._vertices.size(), {},
                      [&](Vector3 offset) { return matrix.TransformVector(offset); });
        // The length of a normal's offset is the strength of the change, so the turned direction
        // gets its old length back.
        AppendChannel(shape.NormalOffsets, _vertices.size(), added.NormalOffsets, other._vertices.size(), {},
                      [&](Vector3 offset) { return DirectionOf(NormalMatrix(matrix)(offset)) * offset.Length(); });
    }
}

void Mesh::Validate() const {
    const auto requireFull = [&](size_t count, std::string_view channel) {
        if (count == 0 || count == _vertices.size()) return;
        throw DataError(Format("the mesh {0} has {1} vertices but {2} {3}", Shown(Path(), LongestPath),
                               _vertices.size(), count, channel));
    };
    requireFull(_normals.size(), "normals");
    requireFull(_tangents.size(), "tangents");
    requireFull(_uvs.size(), "texture coordinates");
    requireFull(_colors.size(), "colours");
    for (const BlendShape& shape : _blendShapes) {
        requireFull(shape.PositionOffsets.size(), "position offsets");
        requireFull(shape.NormalOffsets.size(), "normal offsets");
    }
    for (const std::vector<int>& indices : _subMeshes) {
        if (indices.size() % 3 != 0)
            throw DataError(Format("the mesh {0} has an unfinished triangle", Shown(Path(), LongestPath)));
        for (const int index : indices) {
            if (index < 0 || index >= VertexCount()) {
                throw DataError(Format("the mesh {0} has no vertex {1}", Shown(Path(), LongestPath), index));
            }
        }
    }
}

void Mesh::AfterLoad() {
    Validate();
    // Follows the check, so that a file with bad indices is reported before anything is computed
    // from them.
    if (_normals.empty()) RecalculateNormals();
    ++_version;
}

size_t Mesh::CheckedSubMesh(int index) const {
    if (index < 0 || index >= SubMeshCount())
        throw Error(Format("the mesh {0} has no sub-mesh {1}", Shown(Path(), LongestPath), index));
    return index;
}

}  // namespace engine
