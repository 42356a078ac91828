/*
 * Builds a box of chunk objects from one prefab at setup and destroys them at unset, and works out
 * the bounds of that box on request. The chunk list links the two ends: setup appends each chunk's
 * component, and unset walks the list and empties it. The bounds come from the spawn transform and
 * the size settings, not from the chunks, so they can be asked for before any chunk exists.
 */
#include "effects/imaging/voxel_grid.h"

namespace vantric {

ENGINE_DESCRIBE(VoxelGrid3DChunk, ENGINE_OWN(MyTransform), OffsetToTop, ENGINE_OWN(Renderer), OnInvisible, SetVisible)
ENGINE_DESCRIBE(VoxelGrid3DController, VoxelPrefab, ENGINE_OWN(SpawnTransform), VoxelChunkSize, VoxelGridSize,
                ChunkInstanceList, GetMinContentBound, GetMaxContentBound)

void VoxelGrid3DChunk::SetVisible(bool value) {
    GetSceneObject().SetActive(value);
    // Raised after the call to SetActive, and raised again if an already hidden chunk is hidden
    // once more.
    if (!value) OnInvisible.Invoke();
}

void VoxelGrid3DController::Setup() {
    GameplayBehaviourBaseUpdateable::Setup();
    const engine::Vector3 origin = SpawnTransform->Position();
    const engine::Vector3 size = VoxelChunkSize;
    const engine::Vector3Int count = VoxelGridSize;
    // Centre of the corner chunk: the half-size terms move it in from the edge of the box. With 5
    // chunks of size 1 around x = 0 it is -2.5 + 0.5 = -2, so the centres run from -2 to 2.
    const engine::Vector3 first{origin.x - count.x * size.x / 2 + size.x / 2, origin.y + size.y / 2,
                                origin.z - count.z * size.z / 2 + size.z / 2};
    for (int i = 0; i < count.x; ++i) {
        for (int j = 0; j < count.y; ++j) {
            for (int k = 0; k < count.z; ++k) {
                const engine::Vector3 centre = first + engine::Vector3{size.x * i, size.y * j, size.z * k};
                const auto chunk =
                    engine::Instantiate(VoxelPrefab, centre, engine::Quaternion::Identity, SpawnTransform);
                ChunkInstanceList.push_back(chunk->GetComponent<VoxelGrid3DChunk>());
            }
        }
    }
}

void VoxelGrid3DController::Unsetup(bool isQuittingGameplay) {
    GameplayBehaviourBaseUpdateable::Unsetup(isQuittingGameplay);
    for (const auto& chunk : ChunkInstanceList) {
        // A chunk may have been destroyed during play, so dead references are skipped.
        if (chunk) engine::Destroy(chunk->GetSceneObject());
    }
    ChunkInstanceList.clear();
}

engine::Vector3 VoxelGrid3DController::GetMinContentBound() const {
    const engine::Vector3 origin = SpawnTransform->Position();
    return {origin.x - VoxelGridSize.x * VoxelChunkSize.x / 2, origin.y,
            origin.z - VoxelGridSize.z * VoxelChunkSize.z / 2};
}

engine::Vector3 VoxelGrid3DController::GetMaxContentBound() const {
    const engine::Vector3 origin = SpawnTransform->Position();
    return {origin.x + VoxelGridSize.x * VoxelChunkSize.x / 2, origin.y + VoxelGridSize.y * VoxelChunkSize.y,
            origin.z + VoxelGridSize.z * VoxelChunkSize.z / 2};
}

}  // namespace vantric
