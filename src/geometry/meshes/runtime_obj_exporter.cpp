/*
 * Builds the OBJ text in memory and writes it in one go, followed by a matching MTL file. The
 * Export functions make the folder and settle the name, then pass on to MeshesToFile, which resets
 * the vertex offset, appends the text of each filter and gathers the material names that the MTL
 * file is made from. OBJ numbers vertices through the whole file, so the reset must come before a
 * file's first mesh and not between its meshes.
 */
#include "geometry/meshes/runtime_obj_exporter.h"

#include <filesystem>
#include <fstream>

namespace vantric {
namespace {

using engine::Format;
using engine::Vector3;

// Each material gets this same grey look; only the name comes from the renderer.
constexpr std::string_view MaterialEntry =
    "\nnewmtl {0}\nKa  0.6 0.6 0.6\nKd  0.6 0.6 0.6\nKs  0.9 0.9 0.9\nd  1.0\nNs  0.0\nillum 2\n\n\n";

bool WriteFile(const std::string& path, const std::string& text) {
    // Binary mode keeps each line end a single line feed on Windows too.
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so an error that shows only then, such as a full disk, is still
    // caught by the test below.
    file.close();
    if (!file) engine::Log::Error("Failed to write " + path);
    return !file.fail();
}

/// `name` with the first number behind it for which no file ends in `ending`.
std::string Numbered(const std::string& folder, const std::string& name, std::string_view ending) {
    // With an error code, a path that can't be examined counts as absent instead of throwing,
    // which ends the search. With Cube0.obj and Cube1.obj present, Cube becomes Cube2.
    std::error_code ignored;
    int number = 0;
    while (std::filesystem::exists(Format("{0}/{1}{2}{3}", folder, name, number, ending), ignored)) ++number;
    return name + engine::ToText(number);
}

std::string MirroredLine(std::string_view keyword, Vector3 v) {
    // Unlike negating, subtracting never writes "-0".
    return Format("{0} {1} {2} {3}\n", keyword, 0 - v.x, v.y, v.z);
}

// A face line uses one number for position, texture coordinate and normal, so a channel that the
// mesh lacks is filled with zeros up to the vertex count.
template <class T>
std::vector<T> ZerosIfMissing(std::vector<T> channel, int vertexCount) {
    channel.resize(vertexCount);
    return channel;
}

std::string VertexLines(const engine::Mesh& mesh, const engine::Transform& transform) {
    std::string text;
    for (const Vector3 vertex : mesh.Vertices()) text += MirroredLine("v", transform.TransformPoint(vertex));
    text += '\n';
    for (const Vector3 normal : ZerosIfMissing(mesh.Normals(), mesh.VertexCount())) {
        text += MirroredLine("vn", transform.TransformDirection(normal));
    }
    text += '\n';
    for (const auto [u, v] : ZerosIfMissing(mesh.Uvs(), mesh.VertexCount())) text += Format("vt {0} {1}\n", u, v);
    return text;
}

// Mirroring x turns each triangle over, and writing its second corner first turns it back: indices
// 0, 1, 2 with `first` at 1 give the corners 2, 1, 3. The number of indices must be a multiple of
// three.
std::string FaceLines(const std::vector<int>& indices, int first) {
    std::string text;
    for (size_t i = 0; i < indices.size(); i += 3) {
        text += Format("f {1}/{1}/{1} {0}/{0}/{0} {2}/{2}/{2}\n", first + indices[i], first + indices[i + 1],
                       first + indices[i + 2]);
    }
    return text;
}

std::string MaterialName(const engine::MeshFilter& filter, int slot) {
    const engine::Renderer& renderer = *filter.GetComponent<engine::Renderer>();
    return (slot == 0 ? renderer.SharedMaterial() : renderer.Materials().at(slot))->Name();
}

}  // namespace

bool RuntimeObjExporter::Export(Filter filter, const std::string& folder, std::string name) {
    if (!CreateTargetFolder(folder)) return false;
    if (!*IsOverwritingExistingFiles) name = Numbered(folder, name, ".obj");
    if (!MeshToFile(filter, folder, name)) return false;
    engine::Log::Info("Object " + name + " successfully exported.");
    return true;
}

bool RuntimeObjExporter::Export(const std::vector<Filter>& filters, const std::string& folder, std::string name) {
    if (!*IsOverwritingExistingFiles) name = Numbered(folder, name, "_part1.obj") + "_part";
    // The first failure ends the loop, and the files written before it stay. An empty list writes
    // nothing and gives true.
    for (size_t i = 0; i < filters.size(); ++i) {
        if (!Export(filters[i], folder, name + engine::ToText(i))) return false;
    }
    return true;
}

bool RuntimeObjExporter::MeshToFile(Filter filter, const std::string& folder, const std::string& name) {
    return MeshesToFile({filter}, folder, name);
}

bool RuntimeObjExporter::MeshesToFile(const std::vector<Filter>& filters, const std::string& folder,
                                      const std::string& name) {
    MaterialList materials = PrepareFileWrite();
    std::string text = "mtllib ./" + name + ".mtl\n";
    for (const Filter filter : filters) text += MeshToString(*filter, materials);
    return WriteFile(folder + "/" + name + ".obj", text) && MaterialsToFile(materials, folder, name);
}

std::string RuntimeObjExporter::MeshToString(const engine::MeshFilter& filter, MaterialList& materials) {
    const engine::Mesh& mesh = *filter.SharedMesh();
    mesh.Validate();
    std::string text = "g " + filter.GetSceneObject().Name() + "\n" + VertexLines(mesh, filter.GetTransform());
    // Sub-meshes index the same vertices, so the offset moves on only after the last of them. OBJ
    // counts from 1: after a first mesh of 24 vertices, index 0 of the next is written as 25.
    for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
        const std::string material = MaterialName(filter, slot);
        if (std::ranges::count(materials, material, &ObjMaterial::Name) == 0) materials.push_back({material});
        text += Format("\nusemtl {0}\nusemap {0}\n", material) + FaceLines(mesh.SubMesh(slot), *_vertexOffset + 1);
    }
    *_vertexOffset += mesh.VertexCount();
    return text;
}

bool RuntimeObjExporter::MaterialsToFile(const MaterialList& materials, const std::string& folder,
                                         const std::string& name) {
    std::string text;
    for (const ObjMaterial& material : materials) text += Format(MaterialEntry, material.Name);
    return WriteFile(folder + "/" + name + ".mtl", text);
}

RuntimeObjExporter::MaterialList RuntimeObjExporter::PrepareFileWrite() {
    Clear();
    return {};
}

bool RuntimeObjExporter::CreateTargetFolder(const std::string& folder) {
    std::error_code failure;
    // The return value is also false for a folder that already exists, so only the error code
    // tells a failure.
    std::filesystem::create_directories(folder, failure);
    if (failure) engine::Log::Error("Error! Failed to create target folder!");
    return !failure;
}

}  // namespace vantric
