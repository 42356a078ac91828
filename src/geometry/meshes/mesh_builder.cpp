/*
 * Collects vertices and triangle indices and turns them into engine meshes. The row helpers come
 * down to AddQuad and differ in which corner goes where, which decides the side the faces show.
 * The free functions settle who owns a mesh: ReleaseMesh spares a shared one, and KeptMesh
 * replaces it instead of handing it out for writing.
 */
#include "geometry/meshes/mesh_builder.h"

namespace vantric {

using engine::Mesh;
using engine::Ref;
using engine::Vector3;

void MeshBuilder::Clear() {
    Vertices.clear();
    Normals.clear();
    Uvs.clear();
    Colors.clear();
    Indices.clear();
}

void MeshBuilder::AddVertex(Vector3 position, engine::Vector2 uv) {
    Vertices.push_back(position);
    Uvs.push_back(uv);
}

void MeshBuilder::AddVertex(Vector3 position, engine::Vector2 uv, Vector3 normal) {
    AddVertex(position, uv);
    Normals.push_back(normal);
}

void MeshBuilder::AddVertices(PointSpan positions, Vector3 offset) {
    for (const Vector3 position : positions) Vertices.push_back(position + offset);
}

void MeshBuilder::AddStrip(int upperRow, int lowerRow, int count, int stride) {
    // Makes `count - 1` quads: with count 3 and stride 2, `along` takes 0 and 2.
    for (int along = 0; along < (count - 1) * stride; along += stride) {
        AddQuad(upperRow + along, upperRow + along + stride, lowerRow + along, lowerRow + along + stride);
    }
}

void MeshBuilder::AddClosedStrip(int upperRow, int lowerRow, int count) {
    AddStrip(upperRow, lowerRow, count);
    // The guard keeps an empty row from yielding the index before its start.
    if (count > 0) AddQuad(upperRow + count - 1, upperRow, lowerRow + count - 1, lowerRow);
}

void MeshBuilder::AddRungs(int upperRow, int lowerRow, int count) {
    for (int i = 0; i < count - 1; ++i) AddQuad(upperRow + i, lowerRow + i, upperRow + i + 1, lowerRow + i + 1);
}

void MeshBuilder::FlipFaces() {
    for (size_t i = 2; i < Indices.size(); i += 3) std::swap(Indices[i - 1], Indices[i]);
}

void MeshBuilder::WriteTo(Mesh& mesh) const {
    mesh.Overwrite(*this);
    // Has to follow the overwrite, since normals come from the new triangles.
    if (Normals.empty()) mesh.RecalculateNormals();
}

Ref<Mesh> MeshBuilder::Build(std::string name) const {
    const Ref<Mesh> mesh = engine::CreateAsset<Mesh>();
    mesh->SetName(std::move(name));
    WriteTo(*mesh);
    return mesh;
}

void ReleaseMesh(Ref<Mesh> mesh) {
    if (mesh && !mesh->IsShared()) engine::Destroy(mesh);
}

void ReplaceMesh(engine::MeshFilter& filter, Ref<Mesh> mesh) {
    // `mesh` must not be the filter's present mesh, which is destroyed here unless it is shared.
    ReleaseMesh(filter.SharedMesh());
    filter.SetOwnMesh(mesh);
}

Mesh& KeptMesh(Ref<Mesh>& kept, engine::MeshFilter& filter, std::string_view name) {
    if (!kept || kept->IsShared()) {
        kept = MeshBuilder().Build(std::string(name));
        filter.SetOwnMesh(kept);
    }
    return *kept;
}

void CopyToCollider(Ref<engine::MeshFilter> filter, Ref<engine::MeshCollider> collider) {
    if (filter && filter->SharedMesh() && collider) collider->SetSharedMesh(filter->SharedMesh());
}

}  // namespace vantric
