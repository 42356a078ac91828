/*
 * Forwards a component's settings, motion and forces to a simulated Body, which exists from
 * WhenEnabled to WhenDisabled. Without one, velocities wait in the start fields and the pose comes
 * from the transform. Pose reads and forces go through DynamicBody, which has the world catch up
 * first and gives null for an inactive or kinematic body. Changes of body or kind also refile the
 * colliders below.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/physics_world.h"

namespace engine {

ENGINE_DESCRIBE(FrozenAxes, X, Y, Z)
ENGINE_DESCRIBE(Rigidbody, Drag, AngularDrag, MaxAngularVelocity, CollisionDetection, Interpolation,
                ENGINE_STORED(Mass, _mass), ENGINE_STORED(UseGravity, _usesGravity),
                ENGINE_STORED(IsKinematic, _isKinematic), ENGINE_STORED(FreezePosition, _frozenPosition),
                ENGINE_STORED(FreezeRotation, _frozenRotation), ENGINE_STORED(Velocity, _startVelocity),
                ENGINE_STORED(AngularVelocity, _startAngularVelocity), Position, Rotation, WorldCenterOfMass,
                MovePosition, MoveRotation, ENGINE_OVERLOAD(AddForce, Vector3),
                ENGINE_OVERLOAD(AddForce, Vector3, ForceMode), ENGINE_OVERLOAD(AddTorque, Vector3),
                ENGINE_OVERLOAD(AddTorque, Vector3, ForceMode), AddForceAtPosition, AddExplosionForce, IsSleeping,
                WakeUp)

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    _mass = RequireFinite({mass}, "mass").x;
    Reconfigure();
}

void Rigidbody::SetUseGravity(bool usesGravity) {
    // Only a real change wakes the body; one at rest would otherwise not respond to it.
    if (std::exchange(_usesGravity, usesGravity) != usesGravity) WakeUp();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // The exchange runs first, so the new value is stored even when there is no body yet.
    if (std::exchange(_isKinematic, isKinematic) == isKinematic || !_body) return;
    Reconfigure();
    RefileColliders();
}

void Rigidbody::SetFreezePosition(FrozenAxes axes) {
    _frozenPosition = axes;
    Reconfigure();
}

void Rigidbody::SetFreezeRotation(FrozenAxes axes) {
    _frozenRotation = axes;
    Reconfigure();
}

Vector3 Rigidbody::Velocity() const {
    return _body ? _body->Velocity() : _startVelocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    RequireFinite(velocity, "velocity");
    // An inactive body keeps the velocity for its start, a dynamic one takes it at once, and a
    // kinematic one ignores it.
    if (!_body) {
        _startVelocity = velocity;
    } else if (!_isKinematic) {
        _body->SetMotion(velocity, _body->Spin());
        // Setting zero does not wake a sleeping body, so code may do it every frame at no cost.
        if (velocity != Vector3::Zero) WakeUp();
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return _body ? _body->Spin() : _startAngularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    RequireFinite(velocity, "spin");
    if (!_body) {
        _startAngularVelocity = velocity;
    } else if (!_isKinematic) {
        _body->SetMotion(_body->Velocity(), velocity);
        if (velocity != Vector3::Zero) WakeUp();
    }
}

Vector3 Rigidbody::Position() const {
    const Body* body = DynamicBody();
    return body ? body->Position : GetTransform().Position();
}

void Rigidbody::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
    // Keeps the body's own rotation, since the transform's may be an interpolated one.
    if (Body* body = DynamicBody()) body->Teleport(position, body->Rotation);
}

Quaternion Rigidbody::Rotation() const {
    const Body* body = DynamicBody();
    return body ? body->Rotation : GetTransform().Rotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
    // Reads the rotation back, so the body gets what the transform holds and not the raw argument.
    if (Body* body = DynamicBody()) body->Teleport(body->Position, GetTransform().Rotation());
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    const Body* body = DynamicBody();
    return body ? body->CenterOfMass() : GetTransform().Position();
}

void Rigidbody::MovePosition(Vector3 position) {
    // Must be taken before SetPosition, after which Position gives the new place. A move from x =
    // 2 to x = 5 notes a travel of 3.
    const Vector3 offset = position - Position();
    SetPosition(position);
    if (_body) _body->NoteTravel(offset, Quaternion::Identity);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    const Quaternion before = Rotation();
    SetRotation(rotation);
    // The turn from the old rotation to the new, in world axes: from 30 to 90 degrees about one
    // axis it is 60.
    if (_body) _body->NoteTravel({}, Rotation() * before.Inverse());
}

Tween Rigidbody::TweenPosition(Vector3 to, float duration) {
    return Tweens::Property(Ref(this), &Rigidbody::Position, &Rigidbody::MovePosition, to, duration);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    RequireFinite(force, "force");
    if (Body* body = DynamicBody()) body->Push(force, {}, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    RequireFinite(torque, "torque");
    if (Body* body = DynamicBody()) body->Push({}, torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    RequireFinite(force, "force");
    RequireFinite(position, "position");
    Body* body = DynamicBody();
    if (!body) return;
    // A lever acts through the inertia in every mode.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Multiplying by the mass keeps the requested change of velocity: at mass 4, a
        // VelocityChange of 3 becomes an impulse of 12, which again gives 3.
        force *= body->Solid.getMass();
        mode = mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse;
    }
    // The torque is the arm from the centre of mass crossed with the force, so a push straight
    // through that centre adds no spin.
    body->Push(force, Cross(position - body->CenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardModifier, ForceMode mode) {
    RequireFinite({force, radius, upwardModifier}, "blast");
    center = IntoRange(RequireFinite(center, "position"));
    const Body* body = DynamicBody();
    if (!body) return;
    // Fades with the distance to the nearest point of the body, not to its centre: 4 away at
    // radius 10 leaves 0.6, and 10 or more leaves nothing. A radius of 0 or less gives the full
    // force.
    const float share = radius > 0 ? 1 - Distance(center, body->ClosestPoint(center)) / radius : 1;
    if (share <= 0) return;

    // Only the direction and the point of attack use the lowered source; the fading above uses the
    // true centre. With the centre at height 1 and a modifier of 2, the push comes from height -1.
    const Vector3 source = IntoRange(center + Vector3::Down * upwardModifier);
    Vector3 target = body->ClosestPoint(source);
    const bool isInside = Distance(source, target) < MinimumLength;
    // A source inside the body is its own closest point and gives no direction, so the push goes
    // through the centre of mass. If the source lies there too, the push goes straight up.
    if (isInside) target = body->CenterOfMass();
    const Vector3 direction = (target - source).Normalized();
    AddForceAtPosition((direction == Vector3::Zero ? Vector3::Up : direction) * (force * share), target, mode);
}

bool Rigidbody::IsSleeping() const {
    const Body* body = DynamicBody();
    // Inactive and kinematic bodies count as sleeping.
    return !body || !body->IsAwake;
}

void Rigidbody::WakeUp() {
    if (_body) _body->Wake();
}

void Rigidbody::WhenEnabled() {
    _body = std::make_unique<Body>(_membership.Join(*this), *this);
    if (!_isKinematic) _body->SetMotion(_startVelocity, _startAngularVelocity);
    // Used up here, so the next enabling starts from rest unless a velocity is set in between.
    _startVelocity = _startAngularVelocity = {};
    // Comes after the body is made, so that the colliders are refiled with it in place.
    RefileColliders();
}

void Rigidbody::WhenDisabled() {
    RefileColliders();
    // Taken before the move, which leaves _body empty.
    PhysicsWorld& world = _body->World;
    world.Retire(std::move(_body));
}

void Rigidbody::WhenMoved() {
    // The transform can also move while there is no body.
    if (_body) _body->NoteMoved();
}

Body* Rigidbody::DynamicBody() const {
    if (!_body || _isKinematic) return nullptr;
    // Lets pending changes reach the body before a caller reads its pose or pushes it.
    _body->World.CatchUp();
    return _body.get();
}

void Rigidbody::Reconfigure() {
    if (_body) _body->Configure();
}

void Rigidbody::RefileColliders() const {
    VisitComponents(Reach::Descendants, Inactive::Include, [](Component& component) {
        if (auto* collider = CastTo<Collider>(&component)) collider->Refile();
        return false;
    });
}

}  // namespace engine
