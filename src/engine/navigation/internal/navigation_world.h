#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/world.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// One added navigation mesh and its query. Detour writes links into the tile, so each mesh has its own copy.
struct LoadedNavMesh {
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> Mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> Query;

    explicit LoadedNavMesh(const std::vector<unsigned char>& tile);
};

/// The world's navigation meshes, and the agents that walk on them once per physics step.
class NavigationWorld : public System {
public:
    void Run(Phase phase) override;

    void Add(const std::vector<unsigned char>& tile);
    void RemoveAll() { _meshes.clear(); }
    bool HasData() const { return !_meshes.empty(); }

    std::optional<NavMeshHit> Sample(Vector3 position, Vector3 reach) const;
    /// Corners and status; the first mesh that holds both ends answers.
    NavMeshPathStatus FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const;

    void Enlist(NavMeshAgent& agent) { _agents.push_back(agent); }
    void Dismiss(const NavMeshAgent& agent);

private:
    std::vector<std::unique_ptr<LoadedNavMesh>> _meshes;
    std::vector<Ref<NavMeshAgent>> _agents;
    std::vector<Ref<NavMeshAgent>> _stepping;
};

}  // namespace engine
