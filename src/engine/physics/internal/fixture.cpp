/*
 * Keeps a fixture in step with its collider: the body that carries it, its layer, trigger switch,
 * shape and pose. Note only gathers change bits and puts the fixture on its world's stale list.
 * Refresh, run by the world's catch-up, then works them in: first the body, then the shape, then
 * the pose.
 */
#include "engine/physics/internal/fixture.h"

#include "engine/physics/internal/physics_world.h"

namespace engine {
namespace {

/// The scale of a turning object jitters in its last digits.
bool IsSameScale(Vector3 a, Vector3 b) {
    constexpr float Tolerance = 1e-5f;
    // The tolerance is relative to the length of `a`: at a length of 100, a difference of up to
    // 0.001 passes.
    return (a - b).LengthSquared() <= Tolerance * Tolerance * a.LengthSquared();
}

/// Empty when the collider is too far out to take part.
std::optional<btTransform> PoseOf(const Collider& collider) {
    const Transform& transform = collider.GetTransform();
    const Vector3 center = transform.TransformPoint(collider.Center());
    if (!IsInRange(center)) return {};
    return ToBullet(center, transform.Rotation());
}

}  // namespace

Fixture::Fixture(PhysicsWorld& world, Collider& owner) : World(world), Owner(&owner), Serial(world.NextSerial()) {
    Note(Reshaped | Refiled);
}

void Fixture::Note(uint8_t changes) {
    // Only the first note since the last Refresh queues the fixture, so the stale list holds it
    // once.
    if (_noted == 0) World.NoteStale(*this);
    _noted |= changes;
}

void Fixture::Refresh() {
    // Goes first, because it may itself add Reshaped.
    if (_noted & Refiled) Refile();
    const Vector3 scale = Owner->GetTransform().LossyScale();
    // Geometry is also empty after a stay out of range, and must be rebuilt on return even at the
    // same scale.
    if (!IsSameScale(scale, _scale) || Geometry.IsEmpty()) _noted |= Reshaped;
    if (_noted & Reshaped) Rebuild(scale);

    if (const auto pose = PoseOf(*Owner)) {
        Geometry.Pose = *pose;
        _anchor.setWorldTransform(*pose);
    } else {
        Geometry.Clear();
    }
    // With Moved as the only bit, the collider has kept its place within the body, and the mass
    // stands.
    if (_isOnDynamicBody && !IsTrigger && _noted != Moved) Carrier->NoteMassChanged();
    _noted = 0;
}

btCollisionObject& Fixture::SolverObject() {
    return Carrier ? Carrier->Solid : _anchor;
}

void Fixture::Describe(const Collider& collider, Shape& shape) {
    const auto pose = PoseOf(collider);
    if (!pose) return shape.Clear();
    collider.BuildShape(shape, collider.GetTransform().LossyScale());
    shape.Pose = *pose;
}

void Fixture::Refile() {
    // The body being left must be told before Carrier changes. Refresh tells the new one at its
    // end.
    if (_isOnDynamicBody) Carrier->NoteMassChanged();
    const Rigidbody* body = World.AttachedBodyOf(*Owner);
    Carrier = body ? body->_body.get() : nullptr;
    if (Carrier && &Carrier->World != &World) Carrier = nullptr;
    const bool isDynamic = Carrier && Carrier->IsDynamic();
    // A mesh is another shape on a dynamic body.
    if (std::exchange(_isOnDynamicBody, isDynamic) != isDynamic) _noted |= Reshaped;
    Layer = Owner->GetSceneObject().Layer();
    IsTrigger = Owner->IsTrigger();
    MayHaveNewPairs = true;
    ++Revision;
}

void Fixture::Rebuild(Vector3 scale) {
    _scale = scale;
    Owner->BuildShape(Geometry, scale);
    ++Revision;
}

}  // namespace engine
