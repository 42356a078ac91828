/*
 * Carries one Rigidbody through the simulation. Pushes gather until `Accelerate` makes velocity of
 * them; after the solver, `Advance` moves the pose and queues the body for `WriteTransform`.
 * `Position` and `Rotation` are the true pose of the object's origin, while `Solid` sits at the
 * centre of mass. The pose last seen on the transform is kept apart, so that `Refresh` can tell
 * what others have moved. A kinematic body goes the other way: its transform leads, and its
 * velocity is worked out from the travel noted.
 */
#include "engine/physics/internal/body.h"

#include "engine/physics/internal/physics_world.h"

namespace engine {
namespace {

constexpr float SmallestMass = 1e-6f;
// Bullet takes an inertia of 0 as no turning about that axis at all, so flat or thin shapes need a
// floor.
constexpr float SmallestInertiaPerMass = 1e-6f;

// A body that stays below these speeds for so long falls asleep.
constexpr float RestingSpeed = 0.05f;
constexpr float RestingSpin = 0.1f;
constexpr float SecondsToSleep = 0.5f;

/// The swept ball is a little smaller than the collider, so that the body stops in contact rather than just short.
constexpr float CoreShare = 0.9f;
constexpr float Overshoot = 0.05f;

btVector3 FreedomOf(FrozenAxes frozen) {
    return {frozen.X ? 0.0f : 1.0f, frozen.Y ? 0.0f : 1.0f, frozen.Z ? 0.0f : 1.0f};
}

/// The axis of a turn, as long as its angle in radians.
Vector3 RotationVector(Quaternion turn) {
    // A quaternion and its negative are the same turn; the sign picks the shorter way. 270 degrees
    // about Y comes out as a quarter turn about -Y.
    const Vector3 axis = Vector3{turn.x, turn.y, turn.z} * Sign(turn.w);
    return axis.Normalized() * (2 * std::atan2(axis.Length(), std::abs(turn.w)));
}

// The volume of the box around the shape, which serves as its weight among the body's solids: a
// ball of radius 0.5 counts as 1.
float VolumeOf(const Shape& shape) {
    const btVector3 size = shape.OwnBox().Lengths();
    return size.x() * size.y() * size.z();
}

/// The inertia of a unit of mass about the axes through `center`; the products of inertia are left out.
btVector3 InertiaOf(const Shape& shape, const btTransform& inBody, const btVector3& center) {
    btVector3 own;
    shape.Bullet().calculateLocalInertia(1, own);
    const btMatrix3x3& axes = inBody.getBasis();
    const btVector3 arm = inBody * shape.OwnBox().Center() - center;
    // Turns the shape's own inertia into the body's axes, then adds what its distance from
    // `center` contributes: an arm of (2, 0, 0) adds (0, 4, 4).
    return own.dot3(axes[0] * axes[0], axes[1] * axes[1], axes[2] * axes[2]) + btVector3(1, 1, 1) * arm.length2() -
           arm * arm;
}

}  // namespace

Body::Body(PhysicsWorld& world, Rigidbody& owner) : World(world), Owner(&owner) {
    Solid.setFlags(0);  // No gyroscopic torque.
    const Transform& transform = owner.GetTransform();
    _shownPosition = transform.Position();
    _shownRotation = transform.Rotation();
    Teleport(_shownPosition, _shownRotation);
    Configure();
}

// Visits the solid colliders that this body carries. Those of another body further down the
// hierarchy are reached too, and `Carrier` sorts them out.
template <class Visit>
void Body::ForEachSolid(Visit visit) const {
    Owner->VisitComponents(Reach::Descendants, Inactive::Skip, [&](Component& component) {
        const auto* collider = CastTo<Collider>(&component);
        const Fixture* fixture = collider ? collider->_fixture.get() : nullptr;
        if (fixture && fixture->Carrier == this && fixture->Leaf && !fixture->IsTrigger) visit(*fixture);
        return false;
    });
}

void Body::SetMotion(Vector3 velocity, Vector3 spin) {
    // Bullet does not apply its factors to a velocity that is set, so they are multiplied in here.
    // Without that, a frozen axis could keep its speed.
    Solid.setLinearVelocity(ToBullet(IntoRange(velocity)) * Solid.getLinearFactor());
    Solid.setAngularVelocity(ToBullet(IntoRange(spin)) * Solid.getAngularFactor());
}

void Body::Push(Vector3 force, Vector3 torque, ForceMode mode) {
    // These two modes depend on mass, the others do not. On a mass of 2, a Force of 10 adds 5 to
    // the acceleration and so 0.1 to the speed over 0.02 seconds; an Impulse of 10 adds 5 to the
    // speed at once.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
        force *= Solid.getInvMass();
        torque = FromBullet(Solid.getInvInertiaTensorWorld() * ToBullet(torque));
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        _acceleration += force;
        _angularAcceleration += torque;
    } else {
        SetMotion(Velocity() + force, Spin() + torque);
    }
    if (force != Vector3::Zero || torque != Vector3::Zero) Wake();
}

void Body::NoteTravel(Vector3 offset, Quaternion turn) {
    if (IsDynamic()) return;
    _travel += offset;
    _turn += RotationVector(turn);
    World.NoteAwake(*this);
}

Vector3 Body::ClosestPoint(Vector3 point) const {
    // A body without solid colliders answers with its centre of mass.
    Shape::Gap least{ToBullet(CenterOfMass()), {0, 0, 0}, Infinity};
    ForEachSolid([&](const Fixture& fixture) {
        const Shape::Gap gap = fixture.Geometry.GapTo(ToBullet(point));
        if (gap.Distance < least.Distance) least = gap;
    });
    return FromBullet(least.Nearest);
}

void Body::Wake(float restTime) {
    if (!Owner || !IsDynamic()) return;
    // Only ever shortens the rest counted so far, so a late call cannot bring sleep nearer.
    _restTime = std::min(_restTime, restTime);
    World.NoteAwake(*this);
}

void Body::Configure() {
    const bool isKinematic = Owner->IsKinematic();
    // True when the body changes kind. Pushes and travel gathered as the old kind are dropped, and
    // it starts from the pose that its transform shows.
    if (isKinematic == IsDynamic()) {
        SetMotion({}, {});
        _acceleration = _angularAcceleration = _travel = _turn = {};
        Teleport(Owner->GetTransform().Position(), Owner->GetTransform().Rotation());
    }
    Solid.setMassProps(isKinematic ? 0 : Clamp(Owner->Mass(), SmallestMass, LargestMeasure), {0, 0, 0});
    Solid.setCollisionFlags(isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    Solid.setLinearFactor(FreedomOf(isKinematic ? FrozenAxes{} : Owner->FreezePosition()));
    Solid.setAngularFactor(FreedomOf(isKinematic ? FrozenAxes{} : Owner->FreezeRotation()));
    // Sets the same motion again, so that axes frozen just now lose their speed.
    SetMotion(Velocity(), Spin());
    NoteMassChanged();
}

void Body::NoteMoved() {
    // In this case the true pose still holds and the transform is written over; otherwise
    // `Refresh` reads the transform.
    if (IsDynamic() && World.IsWritingTransforms()) {
        // A simulated body above this one has dragged its transform along.
        World.QueueForWriting(*this);
    } else {
        NoteStale();
    }
}

void Body::NoteMassChanged() {
    _isMassStale = true;
    NoteStale();
}

void Body::NoteStale() {
    if (!std::exchange(_isStale, true)) World.NoteStale(*this);
}

void Body::Refresh() {
    _isStale = false;
    // The order matters: `Weigh` measures against the pose read here, and `PlaceSolid` needs the
    // centre of mass that `Weigh` finds.
    ReadTransform();
    if (std::exchange(_isMassStale, false) && IsDynamic()) Weigh();
    PlaceSolid();
    Wake();
}

void Body::Teleport(Vector3 position, Quaternion rotation) {
    Position = _earlierPosition = IntoRange(position);
    Rotation = _earlierRotation = rotation;
    PlaceSolid();
}

void Body::ReadTransform() {
    const Vector3 position = Owner->GetTransform().Position();
    const Quaternion rotation = Owner->GetTransform().Rotation();
    // What was not written keeps its true value, which is ahead of an interpolated transform.
    for (int axis = 0; axis < 3; ++axis) {
        // Axis by axis, so that moving a body along x leaves its simulated y and z alone.
        if (position[axis] != _shownPosition[axis]) Position[axis] = _earlierPosition[axis] = IntoRange(position)[axis];
    }
    if (rotation != _shownRotation) Rotation = _earlierRotation = rotation;
    _shownPosition = position;
    _shownRotation = rotation;
}

void Body::Weigh() {
    const btTransform frame = ToBullet(_shownPosition, _shownRotation);
    btVector3 center(0, 0, 0);
    float volume = 0;
    _core = {};
    ForEachSolid([&](const Fixture& fixture) {
        const btDbvtVolume box = fixture.Geometry.OwnBox();
        const btVector3 middle = frame.invXform(fixture.Geometry.Pose * box.Center());
        center += middle * VolumeOf(fixture.Geometry);
        volume += VolumeOf(fixture.Geometry);
        // The core is the largest such ball among the solids. A box of 1 by 1 by 2 gives a radius
        // of 0.45.
        const float radius = CoreShare * box.Extents()[box.Extents().minAxis()];
        if (radius > _core.Radius) _core = {FromBullet(middle), radius, fixture.Layer};
    });

    btVector3 inertia(1, 1, 1);
    if (volume > 0) {
        center /= volume;
        inertia.setZero();
        // A second pass, since it needs the finished centre. The shares by volume add up to 1,
        // which makes this the inertia of a unit of mass.
        ForEachSolid([&](const Fixture& fixture) {
            const Shape& shape = fixture.Geometry;
            inertia += InertiaOf(shape, frame.inverseTimes(shape.Pose), center) * (VolumeOf(shape) / volume);
        });
        inertia.setMax(btVector3(1, 1, 1) * SmallestInertiaPerMass);
    }
    _localCenter = FromBullet(center);
    Solid.setMassProps(Solid.getMass(), inertia * Solid.getMass());
}

void Body::PlaceSolid() {
    Solid.setWorldTransform(ToBullet(CenterOfMass(), Rotation));
    Solid.updateInertiaTensor();
}

void Body::Accelerate(Vector3 gravity, float seconds) {
    // The speed that covers the noted travel in this step: 0.1 in 0.02 seconds is 5 a second. The
    // exchange empties the travel, so it counts once.
    if (!IsDynamic()) return SetMotion(std::exchange(_travel, {}) / seconds, std::exchange(_turn, {}) / seconds);

    if (Owner->UseGravity()) _acceleration += gravity;
    const Vector3 velocity = Velocity() + std::exchange(_acceleration, {}) * seconds;
    const Vector3 spin = IntoRange(Spin() + std::exchange(_angularAcceleration, {}) * seconds);
    // Drag 2 over 0.02 seconds leaves 0.96 of the speed. The clamp stops strong drag at 0, where
    // it would otherwise reverse the motion.
    SetMotion(velocity * Clamp01(1 - Owner->Drag * seconds),
              ClampLength(spin * Clamp01(1 - Owner->AngularDrag * seconds), Owner->MaxAngularVelocity));
}

void Body::Advance(float seconds) {
    if (!IsDynamic()) {
        // The speed was meant for this step's contacts; the pose already follows the transform.
        SetMotion({}, {});
        IsAwake = false;
        return;
    }
    _earlierPosition = Position;
    _earlierRotation = Rotation;
    SetMotion(Velocity(), Spin());

    // The solver has nudged the solid out of deep penetrations.
    const btTransform& nudged = Solid.getWorldTransform();
    // Must be measured before `Rotation` changes, because `CenterOfMass` depends on the pose.
    const Vector3 nudge = FromBullet(nudged.getOrigin()) - CenterOfMass();
    if (nudge != Vector3::Zero && nudge.IsFinite() && !Solid.getAngularFactor().isZero()) {
        Rotation = FromBullet(nudged.getRotation());
    }
    if (Spin() != Vector3::Zero) {
        Rotation =
            (Quaternion::AngleAxis(Spin().Length() * seconds * RadiansToDegrees, Spin()) * Rotation).Normalized();
    }
    // The body turns about its centre of mass, so its origin has to shift. With the centre at (1,
    // 0, 0), a half turn about Y moves the origin by (2, 0, 0).
    const Vector3 swing = _earlierRotation * _localCenter - Rotation * _localCenter;
    Position = IntoRange(Position + IntoRange(nudge) + swing + ShortenedAtObstacle(Velocity() * seconds));
    PlaceSolid();
    CountRest(seconds);
    // This includes the step in which it falls asleep: `CountRest` has then made both poses equal,
    // so the write shows the place of rest.
    World.QueueForWriting(*this);
}

Vector3 Body::ShortenedAtObstacle(Vector3 travel) const {
    if (Owner->CollisionDetection == CollisionDetectionMode::Discrete || _core.Radius == 0) return travel;
    // `Rotation` is already the new one here, while `Position` is still the old, so the start of
    // the path takes the earlier rotation.
    const Ray path(Position + _earlierRotation * _core.LocalCenter, travel);
    // A hit counts only if the travel goes into the surface by more than half the core's radius.
    // With a radius of 0.45, a travel of 1 straight on is cut short, but one that sinks in by 0.1
    // is not.
    const auto hit = World.Tree().Cast(path, _core.Radius, travel.Length(), [&](const Fixture& other) {
        return other.Carrier != this && !other.IsTrigger && World.Layers().Meet(_core.Layer, other.Layer);
    });
    // What it merely grazes, ordinary contacts deal with.
    const bool wouldSinkIn = hit && -Dot(travel, hit->Normal) > _core.Radius / 2;
    // A little past the hit: a ball that sticks out of its hull must not be stopped there again and again.
    return wouldSinkIn ? path.Direction * (hit->Distance + _core.Radius * Overshoot) : travel;
}

void Body::CountRest(float seconds) {
    const bool isResting = Velocity().Length() < RestingSpeed && Spin().Length() < RestingSpin;
    _restTime = isResting ? _restTime + seconds : 0;
    if (_restTime < SecondsToSleep) return;
    IsAwake = false;
    SetMotion({}, {});
    // Makes the earlier pose equal to this one, so that interpolation has nothing left to blend.
    Teleport(Position, Rotation);
}

void Body::WriteTransform(float fraction) {
    Transform& transform = Owner->GetTransform();
    ShowsEarlierPose = fraction < 1 && Owner->Interpolation == BodyInterpolation::Interpolate;
    if (ShowsEarlierPose) {
        transform.SetPositionAndRotation(Lerp(_earlierPosition, Position, fraction),
                                         Slerp(_earlierRotation, Rotation, fraction));
    } else {
        transform.SetPositionAndRotation(Position, Rotation);
    }
    // Read back from the transform, because `ReadTransform` compares exactly and would take any
    // rounding for a move.
    _shownPosition = transform.Position();
    _shownRotation = transform.Rotation();
}

}  // namespace engine
