#pragma once

#include <optional>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// What a walker is like, and how finely its ground is sampled. Lengths in world units, the slope in degrees.
struct NavMeshBuildSettings {
    /// The walkable area keeps this far from walls and edges.
    float AgentRadius = 0.5f;
    /// Ceilings lower than this are no way through.
    float AgentHeight = 2;
    /// A step up or down that a walker takes.
    float MaxClimb = 0.4f;
    float MaxSlope = 45;
    float CellSize = 0.25f;
    float CellHeight = 0.1f;
    /// The layers whose meshes are baked.
    LayerMask Layers = LayerMask::Everything;

    ENGINE_STRUCT(NavMeshBuildSettings)
};

/// The ground on which walkers find their way, baked from the meshes of a level.
class NavMeshData : public Asset {
public:
    NavMeshBuildSettings Settings;
    /// Optional: an object or template whose meshes are baked when the data is first added without having been baked.
    Ref<SceneObject> Source;

    NavMeshData();
    NavMeshData(const NavMeshData& other);
    ~NavMeshData() override;

    /// Bakes the meshes of `root` and of all below it (active ones, unless it is a template) where they stand in the
    /// world. Answers whether any ground came of it; without any, the data is empty.
    bool Bake(const Transform& root);
    bool IsBaked() const { return !_tile.empty(); }
    /// The baked form, as Detour reads it.
    const std::vector<unsigned char>& Tile() const { return _tile; }

private:
    std::vector<unsigned char> _tile;

    ENGINE_CLASS(NavMeshData, Asset)
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };
ENGINE_ENUM(NavMeshPathStatus, Complete, Partial, Invalid)

/// A way over the navigation mesh: its corners from the snapped start to the snapped end, straight lines between.
class NavMeshPath {
public:
    NavMeshPathStatus Status() const { return _status; }
    const std::vector<Vector3>& Corners() const { return _corners; }
    /// Forgets the corners, and the path becomes invalid.
    void ClearCorners();
    /// The length along the corners.
    float Length() const;

private:
    friend class Navigation;

    NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> _corners;
};

/// The nearest point on the navigation mesh.
struct NavMeshHit {
    Vector3 Position;
    float Distance = 0;
};

/// The navigation meshes of the world and their queries. All queries are synchronous. The data of several levels may
/// stand at once; a query is answered by the first added mesh that can answer it.
class Navigation {
public:
    /// How far from a path's ends the mesh is looked for: each way along x and z, and up and down.
    static constexpr float SnapReachAcross = 2;
    static constexpr float SnapReachUpright = 4;

    /// Bakes unbaked data from its source first. Answers whether there was any ground to add.
    static bool AddData(Ref<NavMeshData> data);
    static void RemoveAllData();
    static bool HasData();

    /// The nearest point of the mesh within `maxDistance`, if there is one.
    static std::optional<NavMeshHit> SamplePosition(Vector3 position, float maxDistance);
    /// Fills `path` with the way from one point to the other, both snapped to the mesh. Answers whether the way is
    /// complete; a partial way, which stops short of the end, counts as none, though its corners are kept.
    static bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
};

}  // namespace engine
