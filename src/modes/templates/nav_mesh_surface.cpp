/*
 * Adds the level's navigation data at Setup and removes it at Unsetup, or already at Stop if
 * ClearNavMeshOnStop is set. The data come from a NavMeshDataModel, on the current level's
 * template or the first one found.
 */
#include "modes/templates/nav_mesh_surface.h"

#include "core/flow/level_manager.h"

namespace vantric {

ENGINE_DESCRIBE(NavMeshDataModel, NavMeshData)
ENGINE_DESCRIBE(NavMeshSurfaceGameplayBehaviour, GetNavMeshDataFromCurrentLevelData, ClearNavMeshOnStop, Setup, Stop,
                Unsetup, ClearNavMeshData)

void NavMeshSurfaceGameplayBehaviour::Setup() {
    const auto holder = FindDataModel();
    if (!holder || !holder->NavMeshData) return engine::Log::Error("The level has no navigation data.", this);
    if (!engine::Navigation::AddData(holder->NavMeshData)) {
        engine::Log::Error("The navigation data of " + engine::Shown(holder->Path(), engine::LongestPath) +
                               " holds no walkable ground.",
                           this);
    }
}

void NavMeshSurfaceGameplayBehaviour::Stop() {
    // With the flag off, the data stay in place between Stop and Unsetup.
    if (ClearNavMeshOnStop) ClearNavMeshData();
}

void NavMeshSurfaceGameplayBehaviour::Unsetup(bool) {
    ClearNavMeshData();
}

void NavMeshSurfaceGameplayBehaviour::ClearNavMeshData() {
    // Removes all navigation data, not just what Setup added.
    engine::Navigation::RemoveAllData();
}

engine::Ref<NavMeshDataModel> NavMeshSurfaceGameplayBehaviour::FindDataModel() const {
    if (!GetNavMeshDataFromCurrentLevelData) return engine::FindFirst<NavMeshDataModel>();
    const auto level = LevelManager::Instance()->CurrentLevelDataAs<LevelDataTemplateSerializable>();
    // A level without a template gives null, which Setup reports as missing data.
    return level->Template ? level->Template->GetComponent<NavMeshDataModel>() : nullptr;
}

}  // namespace vantric
