/*
 * Appends each mesh it finds to a new one under its world matrix, switches the sources off and
 * puts the result on the object's own filter. The size is checked first, so a refusal changes
 * nothing.
 */
#include "geometry/meshes/mesh_combine_controller.h"

#include "geometry/meshes/mesh_builder.h"

namespace vantric {

ENGINE_DESCRIBE(MeshCombineController, CanCombine, Combine)

void MeshCombineController::Combine(bool includeInactive) {
    const engine::Inactive inactive = includeInactive ? engine::Inactive::Include : engine::Inactive::Skip;
    if (!Fits(inactive)) return engine::Log::Error("Cannot combine meshes", this);

    engine::MeshFilter& ownFilter = *GetComponent<engine::MeshFilter>();
    const auto combined = engine::CreateAsset<engine::Mesh>();
    for (const auto filter : GetComponentsInChildren<engine::MeshFilter>(inactive)) {
        if (!filter->SharedMesh()) continue;
        combined->Append(*filter->SharedMesh(), filter->GetTransform().LocalToWorld());
        filter->GetSceneObject().SetActive(false);
    }
    // Comes after the loop, which may still have to read the filter's old mesh.
    ReplaceMesh(ownFilter, combined);
    // The loop switches this object off too if its own filter had a mesh.
    GetSceneObject().SetActive(true);
}

bool MeshCombineController::Fits(engine::Inactive inactive) const {
    int64_t vertexCount = 0;
    for (const auto filter : GetComponentsInChildren<engine::MeshFilter>(inactive)) {
        if (filter->SharedMesh()) vertexCount += filter->SharedMesh()->VertexCount();
    }
    return vertexCount <= MAX_VERTEX_COUNT;
}

}  // namespace vantric
