#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/render/mesh_renderer.h"

namespace vantric {

/// One cell of a voxel grid, hidden when it is taken away.
class VoxelGrid3DChunk : public engine::Component {
public:
    engine::Ref<engine::Transform> MyTransform;
    /// From the chunk's centre to the middle of its top.
    engine::Vector3 OffsetToTop{0, 0.5f, 0};
    engine::Ref<engine::MeshRenderer> Renderer;
    engine::SceneEvent<> OnInvisible;

    /// Shows or hides the chunk; hiding also raises `OnInvisible`.
    void SetVisible(bool value);

    ENGINE_CLASS(VoxelGrid3DChunk, engine::Component)
};

/// Fills a box with a grid of chunks when the level is set up, and removes them when it is unset. The grid is
/// centred on `SpawnTransform` in x and z and stands on it.
class VoxelGrid3DController : public GameplayBehaviourBaseUpdateable {
public:
    engine::Ref<engine::SceneObject> VoxelPrefab;
    engine::Ref<engine::Transform> SpawnTransform;
    engine::Vector3 VoxelChunkSize{1, 1, 1};
    engine::Vector3Int VoxelGridSize{5, 2, 5};
    std::vector<engine::Ref<VoxelGrid3DChunk>> ChunkInstanceList;

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override {}

    engine::Vector3 GetMinContentBound() const;
    engine::Vector3 GetMaxContentBound() const;

    ENGINE_CLASS(VoxelGrid3DController, GameplayBehaviourBaseUpdateable)
};

}  // namespace vantric
