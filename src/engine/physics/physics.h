#pragma once

#include <optional>

#include "engine/physics/collision.h"
#include "engine/reflect/describe.h"
#include "engine/scene/layers.h"

namespace engine {

/// Whether a query sees triggers.
enum class Triggers { Include, Ignore };
ENGINE_ENUM(Triggers, Include, Ignore)

/// Where a ray or a swept sphere met a collider.
struct RaycastHit {
    Ref<engine::Collider> Collider;
    /// On the collider's surface.
    Vector3 Point;
    Vector3 Normal;
    /// How far the ray, or the sphere's centre, went.
    float Distance = 0;
    /// The texture coordinate where a ray met a mesh collider's triangle; else zero.
    Vector2 UV;
};

/// Which colliders a query sees. A mask alone will do: `Physics::Raycast(ray, 60, Layer)`.
struct QueryFilter {
    LayerMask Layers;
    engine::Triggers Triggers;

    QueryFilter(LayerMask layers = LayerMask::Everything, engine::Triggers triggers = Triggers::Include)
        : Layers(layers), Triggers(triggers) {}
};

/// The queries and settings of 3D physics. Queries see every collider where its transform is at that moment, and
/// refuse a place that is not finite with an exception. Those that find many fill a list that the caller can keep
/// for the next time, nearest first.
class Physics {
public:
    static constexpr Vector3 DefaultGravity{0, -9.81f, 0};

    /// A ray skips a collider that contains its origin, and the backs of a mesh's triangles.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, QueryFilter filter = {});
    /// One hit for each collider.
    static void RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits, QueryFilter filter = {});

    /// Skips the colliders that the sphere overlaps at its start.
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Infinity,
                                                QueryFilter filter = {});
    /// A collider that the sphere overlaps at its start is a hit at distance 0, at the ray's origin.
    static void SphereCastAll(const Ray& ray, float radius, float maxDistance, std::vector<RaycastHit>& hits,
                              QueryFilter filter = {});

    static bool CheckSphere(Vector3 center, float radius, QueryFilter filter = {});
    static void OverlapSphere(Vector3 center, float radius, std::vector<Ref<Collider>>& found, QueryFilter filter = {});
    static void OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, std::vector<Ref<Collider>>& found,
                           QueryFilter filter = {});

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    /// Colliders of layers that ignore each other neither collide nor trigger. Queries still see them.
    static void IgnoreLayers(LayerMask some, LayerMask others, bool areIgnored = true);

    /// While it is off, only Step moves the simulation on.
    static bool AutoStep();
    static void SetAutoStep(bool stepsByItself);
    /// Runs one step and reports its contacts. Throws inside a contact hook.
    static void Step(float seconds);
};

}  // namespace engine
