/*
 * Bakes the meshes of a level into navigation data and answers queries about the ground. `Bake`
 * gathers triangles in world space and keeps the tile made from them; `AddData` hands that tile to
 * the `NavigationWorld`. The queries look that system up without making it, and find nothing while
 * it does not exist.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/internal/navigation_world.h"
#include "engine/navigation/internal/recast_bake.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ENGINE_DESCRIBE(NavMeshBuildSettings, AgentRadius, AgentHeight, MaxClimb, MaxSlope, CellSize, CellHeight, Layers)
ENGINE_DESCRIBE(NavMeshData, Settings, Source, Bake, IsBaked)

namespace {

void AddMesh(const Mesh& mesh, const Matrix4& toWorld, BakeGeometry& geometry) {
    // Each mesh counts its vertices from zero, so its indices shift by the number already
    // gathered, taken before its own go in. After 12 floats, which are 4 vertices, index 2 becomes
    // 6.
    const int first = static_cast<int>(geometry.Vertices.size() / 3);
    for (const Vector3 vertex : mesh.Vertices()) {
        const Vector3 world = toWorld.TransformPoint(vertex);
        geometry.Vertices.insert(geometry.Vertices.end(), {world.x, world.y, world.z});
    }
    for (const int index : mesh.Triangles()) geometry.Indices.push_back(first + index);
}

BakeGeometry Gather(const Transform& root, LayerMask layers) {
    const auto inactive = root.GetSceneObject().IsTemplate() ? Inactive::Include : Inactive::Skip;
    BakeGeometry geometry;
    for (const auto& filter : root.GetComponentsInChildren<MeshFilter>(inactive)) {
        const auto mesh = filter->SharedMesh();
        // The layer is that of the filter's own object, so a parent's layer neither admits nor
        // excludes its children.
        if (!mesh || !layers.Contains(filter->GetSceneObject().Layer())) continue;
        AddMesh(*mesh, filter->GetTransform().LocalToWorld(), geometry);
    }
    return geometry;
}

}  // namespace

NavMeshData::NavMeshData() = default;
NavMeshData::NavMeshData(const NavMeshData& other) = default;
NavMeshData::~NavMeshData() = default;

bool NavMeshData::Bake(const Transform& root) {
    // The old tile is replaced even when no ground comes of the new one.
    _tile = BakeNavMeshTile(Gather(root, Settings.Layers), Settings);
    return IsBaked();
}

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _status = NavMeshPathStatus::Invalid;
}

float NavMeshPath::Length() const {
    return PathLength(_corners);
}

bool Navigation::AddData(Ref<NavMeshData> data) {
    // Data that is already baked never looks at its source again, so later changes to the source
    // or the settings need a call to `Bake`.
    if (!data->IsBaked() && data->Source) data->Bake(data->Source->GetTransform());
    if (!data->IsBaked()) return false;
    GetSystem<NavigationWorld>().Add(data->Tile());
    return true;
}

void Navigation::RemoveAllData() {
    if (auto* world = World::SystemIfMade<NavigationWorld>) world->RemoveAll();
}

bool Navigation::HasData() {
    const auto* world = World::SystemIfMade<NavigationWorld>;
    return world && world->HasData();
}

std::optional<NavMeshHit> Navigation::SamplePosition(Vector3 position, float maxDistance) {
    const auto* world = World::SystemIfMade<NavigationWorld>;
    // Written as a negation, the test turns away a distance that is not a number, too.
    if (!world || !(maxDistance > 0) || !position.IsFinite()) return std::nullopt;
    auto hit = world->Sample(position, Vector3::One * maxDistance);
    // The search reaches `maxDistance` along each axis, and this cuts the box down to a sphere.
    // For a distance of 1, a point 0.8 away along both x and z lies in the box but 1.13 off.
    if (hit && hit->Distance > maxDistance) return std::nullopt;
    return hit;
}

bool Navigation::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    // Cleared first, so a query that cannot run leaves an invalid path and not the corners of an
    // earlier one.
    path.ClearCorners();
    const auto* world = World::SystemIfMade<NavigationWorld>;
    if (world && from.IsFinite() && to.IsFinite()) path._status = world->FindPath(from, to, path._corners);
    return path._status == NavMeshPathStatus::Complete;
}

}  // namespace engine
