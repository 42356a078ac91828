#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/navigation/navigation.h"

namespace vantric {

/// Holds the baked navigation data of a level, on the level's template or in the scene.
class NavMeshDataModel : public engine::Component {
public:
    engine::Ref<engine::NavMeshData> NavMeshData;

    ENGINE_CLASS(NavMeshDataModel, engine::Component)
};

/// Adds the level's navigation data at set-up and removes all navigation data at unset-up, so that levels never
/// pile their data up.
class NavMeshSurfaceGameplayBehaviour : public GameplayBehaviourBase {
public:
    /// Take the data from the current level's template instead of the first holder in the scene.
    bool GetNavMeshDataFromCurrentLevelData = false;
    bool ClearNavMeshOnStop = false;

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    /// Removes all navigation data, also what others added.
    void ClearNavMeshData();

private:
    engine::Ref<NavMeshDataModel> FindDataModel() const;

    ENGINE_CLASS(NavMeshSurfaceGameplayBehaviour, GameplayBehaviourBase)
};

}  // namespace vantric
