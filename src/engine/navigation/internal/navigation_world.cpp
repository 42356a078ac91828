/*
 * Keeps the loaded Detour meshes, answers point and path queries on them, and moves the agents in
 * each physics step. Both kinds of query first snap positions to polygons, then work on one mesh
 * at a time, so a path never crosses from one mesh to another. Agents are in the list from Enlist
 * until Dismiss.
 */
#include "engine/navigation/internal/navigation_world.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstring>
#include <stdexcept>

#include "engine/scene/time.h"

namespace engine {

namespace {

/// Enough for the levels of a phone game; a longer way comes back partial.
constexpr int MostPolygons = 512;
constexpr int MostCorners = 256;
// The size of Detour's search pool. A search that uses it up ends with a partial way.
constexpr int QueryNodes = 2048;

// Detour reads and writes points as three floats in a row, so `x`, `y` and `z` must stay adjacent
// and in this order.
const float* Floats(const Vector3& v) {
    return &v.x;
}

dtQueryFilter WalkableFilter() {
    dtQueryFilter filter;
    // All flags are accepted, yet Detour still wants at least one set: a polygon with flags 0 is
    // never found. ToTile in the bake relies on this to shut out ground that is not walkable.
    filter.setIncludeFlags(0xffff);
    filter.setExcludeFlags(0);
    return filter;
}

/// The nearest polygon within reach, and the nearest point on it.
struct Snapped {
    // 0 is Detour's null reference: nothing was in reach, and `Point` must not be used.
    dtPolyRef Polygon = 0;
    Vector3 Point;
};

Snapped Snap(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vector3 position, Vector3 reach) {
    Snapped snapped;
    // `reach` is measured from the centre to each side, so the searched box is twice as large.
    query.findNearestPoly(Floats(position), Floats(reach), &filter, &snapped.Polygon, &snapped.Point.x);
    return snapped;
}

}  // namespace

LoadedNavMesh::LoadedNavMesh(const std::vector<unsigned char>& tile)
    : Mesh(dtAllocNavMesh(), dtFreeNavMesh), Query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    // The copy must come from dtAlloc because DT_TILE_FREE_DATA makes the mesh release it with
    // Detour's own function.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    std::memcpy(data, tile.data(), tile.size());
    if (dtStatusFailed(Mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        // The mesh takes ownership only when init succeeds, so a failure leaves the copy to be
        // freed here. The later throw must not free it, since by then the mesh owns it.
        dtFree(data);
        throw std::runtime_error("The navigation data is damaged.");
    }
    // The query keeps a plain pointer to the mesh. `Query` is declared after `Mesh` and is
    // therefore destroyed first.
    if (dtStatusFailed(Query->init(Mesh.get(), QueryNodes))) {
        throw std::runtime_error("The navigation query could not be made.");
    }
}

void NavigationWorld::Run(Phase phase) {
    if (phase != Phase::PhysicsStep) return;
    // A snapshot, kept in a member so that stepping allocates nothing once warm.
    _stepping.assign(_agents.begin(), _agents.end());
    for (const auto& agent : _stepping) {
        // Entries that test false are skipped here and swept out by the next Dismiss.
        if (agent) agent->Advance(Time::Delta());
    }
}

void NavigationWorld::Add(const std::vector<unsigned char>& tile) {
    // A tile that fails to load throws before the list changes.
    _meshes.push_back(std::make_unique<LoadedNavMesh>(tile));
}

std::optional<NavMeshHit> NavigationWorld::Sample(Vector3 position, Vector3 reach) const {
    const dtQueryFilter filter = WalkableFilter();
    std::optional<NavMeshHit> nearest;
    for (const auto& mesh : _meshes) {
        const Snapped snapped = Snap(*mesh->Query, filter, position, reach);
        if (!snapped.Polygon) continue;
        const float distance = Distance(position, snapped.Point);
        // On equal distances the mesh added first wins.
        if (!nearest || distance < nearest->Distance) nearest = NavMeshHit{snapped.Point, distance};
    }
    return nearest;
}

NavMeshPathStatus NavigationWorld::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
    const dtQueryFilter filter = WalkableFilter();
    const Vector3 reach{Navigation::SnapReachAcross, Navigation::SnapReachUpright, Navigation::SnapReachAcross};
    // Cleared before any search, so an Invalid result leaves no old corners behind.
    corners.clear();
    for (const auto& mesh : _meshes) {
        const dtNavMeshQuery& query = *mesh->Query;
        const Snapped start = Snap(query, filter, from, reach);
        const Snapped end = Snap(query, filter, to, reach);
        if (!start.Polygon || !end.Polygon) continue;

        dtPolyRef polygons[MostPolygons];
        int polygonCount = 0;
        const dtStatus status = query.findPath(start.Polygon, end.Polygon, Floats(start.Point), Floats(end.Point),
                                               &filter, polygons, &polygonCount, MostPolygons);
        if (dtStatusFailed(status) || polygonCount == 0) continue;
        // Detour flags a goal it cannot reach as partial. A way cut off by the full array is
        // caught by the other test, as its last polygon is not the goal's.
        const bool isComplete = polygons[polygonCount - 1] == end.Polygon && !dtStatusDetail(status, DT_PARTIAL_RESULT);

        // A partial way ends at the point nearest to the end on its last polygon.
        Vector3 last = end.Point;
        if (!isComplete) query.closestPointOnPoly(polygons[polygonCount - 1], Floats(end.Point), &last.x, nullptr);
        float straight[MostCorners * 3];
        int cornerCount = 0;
        query.findStraightPath(Floats(start.Point), Floats(last), polygons, polygonCount, straight, nullptr, nullptr,
                               &cornerCount, MostCorners);
        for (int i = 0; i < cornerCount; ++i)
            corners.push_back({straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]});
        if (isComplete) return NavMeshPathStatus::Complete;
        return NavMeshPathStatus::Partial;
    }
    return NavMeshPathStatus::Invalid;
}

void NavigationWorld::Dismiss(const NavMeshAgent& agent) {
    std::erase_if(_agents, [&agent](const Ref<NavMeshAgent>& listed) { return !listed || listed.Get() == &agent; });
}

}  // namespace engine
