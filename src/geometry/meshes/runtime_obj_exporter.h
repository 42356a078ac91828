#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace vantric {

/// An entry of an MTL file.
struct ObjMaterial {
    std::string Name;
    /// A file's path. Meshes leave it empty, and it is not written.
    std::string TextureName;
};

/// Writes meshes as they stand in the world to OBJ files, each with an MTL file beside it. OBJ's x runs the other
/// way, so x is mirrored and the triangles are turned. What writes a file logs a failure and answers false.
class RuntimeObjExporter {
public:
    using Filter = engine::Ref<engine::MeshFilter>;
    /// Each name once, in the order in which they were met.
    using MaterialList = std::vector<ObjMaterial>;

    /// Else a name gets the first number that is free.
    static inline engine::PerWorld<bool> IsOverwritingExistingFiles{false};

    static bool Export(Filter filter, const std::string& folder, std::string name);
    /// Each filter into files of its own.
    static bool Export(const std::vector<Filter>& filters, const std::string& folder, std::string name);

    static bool MeshToFile(Filter filter, const std::string& folder, const std::string& name);
    static bool MeshesToFile(const std::vector<Filter>& filters, const std::string& folder, const std::string& name);
    /// Numbers its vertices on from those of the call before. Throws when a sub-mesh has no material.
    static std::string MeshToString(const engine::MeshFilter& filter, MaterialList& materials);
    static bool MaterialsToFile(const MaterialList& materials, const std::string& folder, const std::string& name);

    /// Starts the numbering afresh, and gives an empty list.
    static MaterialList PrepareFileWrite();
    static void Clear() { _vertexOffset = 0; }
    static bool CreateTargetFolder(const std::string& folder);

private:
    /// Normals and texture coordinates are as many as vertices, and share their numbers.
    static inline engine::PerWorld<int> _vertexOffset{0};
};

}  // namespace vantric
