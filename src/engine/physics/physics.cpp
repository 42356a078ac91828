/*
 * Answers the physics queries and passes settings and steps on to the game's PhysicsWorld. A query
 * checks its input, has the world catch up, lets the collider tree narrow the candidates, and then
 * applies the filter and the exact shape test. Queries that return many results collect them in
 * one shared Findings list, which sorts them and fills the caller's list.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/physics_world.h"

namespace engine {
namespace {

PhysicsWorld& TheWorld() {
    return GetSystem<PhysicsWorld>();
}

// Catching up comes first, so that the tree holds colliders where their transforms are now.
// Queries should reach the tree through here.
const ColliderTree& CurrentTree() {
    TheWorld().CatchUp();
    return TheWorld().Tree();
}

bool Sees(QueryFilter filter, const Fixture& fixture) {
    return filter.Layers.Contains(fixture.Layer) && !(fixture.IsTrigger && filter.Triggers == Triggers::Ignore);
}

/// Answers whether the ray can hit anything.
bool CheckRay(const Ray& ray, float maxDistance) {
    RequireFinite(ray.Origin, "ray");
    RequireFinite(ray.Direction, "ray");
    // An origin out of range or a negative distance simply finds nothing, whereas a value that is
    // not finite throws above. A NaN distance fails the comparison too; an infinite one passes.
    return IsInRange(ray.Origin) && maxDistance >= 0;
}

void PlaceProbe(Shape& probe, Vector3 center, Quaternion rotation = {}) {
    // The check takes three numbers, so z and w share one: a NaN or an infinity in either still
    // shows in the sum.
    RequireFinite({rotation.x, rotation.y, rotation.z + rotation.w}, "rotation");
    // A finite centre that lies too far out is brought into range, not refused, and the rotation
    // need not have unit length.
    probe.Pose = ToBullet(IntoRange(RequireFinite(center, "position")), rotation.Normalized());
}

// The tree gives the fixtures near the probe's box; the cheap filter runs before the exact overlap
// test.
template <class Visit>
void ForEachOverlapping(const Shape& probe, QueryFilter filter, Visit visit) {
    CurrentTree().InBox(probe.WorldBox(), [&](const Fixture& fixture) {
        if (Sees(filter, fixture) && fixture.Geometry.Overlaps(probe)) visit(fixture);
    });
}

/// Gathers what a query finds, and gives it back nearest first, and in the order of enabling where that is a tie.
class Findings {
public:
    // Hands out the one shared list, emptied. Calling it again before Into would wipe the findings
    // of the query under way.
    static Findings& Fresh() {
        // Kept for its memory. No game code runs during a query.
        static Findings findings;
        findings._all.clear();
        return findings;
    }

    void Add(const Fixture& fixture, RaycastHit hit) {
        // Shape::Cast names no collider, so the owner is filled in here.
        hit.Collider = fixture.Owner;
        _all.push_back({hit, fixture.Serial});
    }

    template <class Item, class Pick>
    void Into(std::vector<Item>& list, Pick pick) {
        // Distance decides, then the serial: distances 2, 1, 2 with serials 5, 9, 3 come out as
        // serials 9, 3, 5. The serial also makes the result repeatable, since this sort does not
        // keep equal items in order.
        std::ranges::sort(_all, {}, [](const Finding& found) { return std::pair(found.Hit.Distance, found.Serial); });
        list.clear();
        for (const Finding& found : _all) list.push_back(std::invoke(pick, found.Hit));
    }

private:
    /// A hit, with the serial of its fixture to break ties.
    struct Finding {
        RaycastHit Hit;
        uint32_t Serial;
    };

    std::vector<Finding> _all;
};

void Overlap(const Shape& probe, std::vector<Ref<Collider>>& found, QueryFilter filter) {
    Findings& findings = Findings::Fresh();
    ForEachOverlapping(probe, filter, [&](const Fixture& fixture) {
        // Measured between the two origins, not the surfaces. It serves only to order the
        // colliders, and a large one may come late although the probe is deep inside it.
        findings.Add(fixture, {.Distance = fixture.Geometry.Pose.getOrigin().distance(probe.Pose.getOrigin())});
    });
    findings.Into(found, &RaycastHit::Collider);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    // A ray is a sphere cast of radius 0, so both share their checks and rules.
    return SphereCast(ray, 0, maxDistance, filter);
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits, QueryFilter filter) {
    SphereCastAll(ray, 0, maxDistance, hits, filter);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    if (!CheckRay(ray, maxDistance)) return {};
    return CurrentTree().Cast(ray, Clamp(radius, 0, LargestMeasure), maxDistance,
                              [&](const Fixture& fixture) { return Sees(filter, fixture); });
}

void Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, std::vector<RaycastHit>& hits,
                            QueryFilter filter) {
    // The list is emptied even when nothing can be hit, so no results of an earlier call remain.
    if (!CheckRay(ray, maxDistance)) return hits.clear();
    radius = Clamp(radius, 0, LargestMeasure);
    Shape start;
    start.MakeSphere(radius);
    PlaceProbe(start, ray.Origin);

    Findings& findings = Findings::Fresh();
    CurrentTree().AlongRay(ray, radius, maxDistance, [&](const Fixture& fixture) {
        if (!Sees(filter, fixture)) return;
        // A cast hits nothing from inside, so a collider that the sphere already overlaps needs
        // this test to be found. A plain ray skips it and leaves out colliders around its origin.
        if (radius > 0 && fixture.Geometry.Overlaps(start)) {
            // Distance stays at its default of 0, which sorts these hits first. With no surface
            // crossed, the normal points back along the sweep.
            findings.Add(fixture, {.Point = ray.Origin, .Normal = -ray.Direction});
        } else if (const auto hit = fixture.Geometry.Cast(ray, radius, maxDistance)) {
            findings.Add(fixture, *hit);
        }
    });
    findings.Into(hits, std::identity());
}

bool Physics::CheckSphere(Vector3 center, float radius, QueryFilter filter) {
    Shape probe;
    probe.MakeSphere(radius);
    PlaceProbe(probe, center);
    bool isTaken = false;
    ForEachOverlapping(probe, filter, [&](const Fixture&) { isTaken = true; });
    return isTaken;
}

void Physics::OverlapSphere(Vector3 center, float radius, std::vector<Ref<Collider>>& found, QueryFilter filter) {
    Shape probe;
    probe.MakeSphere(radius);
    PlaceProbe(probe, center);
    Overlap(probe, found, filter);
}

void Physics::OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, std::vector<Ref<Collider>>& found,
                         QueryFilter filter) {
    Shape probe;
    probe.MakeBox(halfSize);
    PlaceProbe(probe, center, rotation);
    Overlap(probe, found, filter);
}

Vector3 Physics::Gravity() {
    return TheWorld().Gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    // Checked before the world sees it, so a bad value leaves the old gravity in force.
    TheWorld().SetGravity(RequireFinite(gravity, "gravity"));
}

void Physics::IgnoreLayers(LayerMask some, LayerMask others, bool areIgnored) {
    TheWorld().IgnoreLayers(some, others, areIgnored);
}

bool Physics::AutoStep() {
    return TheWorld().StepsByItself;
}

void Physics::SetAutoStep(bool stepsByItself) {
    TheWorld().StepsByItself = stepsByItself;
}

void Physics::Step(float seconds) {
    TheWorld().Step(seconds);
}

}  // namespace engine
