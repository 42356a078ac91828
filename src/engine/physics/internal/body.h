#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/fixture.h"

namespace engine {

/// An enabled Rigidbody as its world knows it: its true pose, its motion and how its mass lies.
struct Body {
    Body(PhysicsWorld& world, Rigidbody& owner);

    bool IsDynamic() const { return Solid.getInvMass() > 0; }
    bool IsJoinedTo(const Body* other) const { return std::ranges::find(JoinedBodies, other) != JoinedBodies.end(); }
    Vector3 CenterOfMass() const { return Position + Rotation * _localCenter; }
    Vector3 Velocity() const { return FromBullet(Solid.getLinearVelocity()); }
    Vector3 Spin() const { return FromBullet(Solid.getAngularVelocity()); }
    /// Leaves out what frozen axes forbid.
    void SetMotion(Vector3 velocity, Vector3 spin);
    void Push(Vector3 force, Vector3 torque, ForceMode mode);
    /// Notes a move of a kinematic body, which becomes its velocity for one step.
    void NoteTravel(Vector3 offset, Quaternion turn);
    /// The nearest point of its solid colliders, or the centre of mass when it has none.
    Vector3 ClosestPoint(Vector3 point) const;

    /// Wakes a dynamic body, and credits it with no more than so many seconds of rest.
    void Wake(float restTime = 0);
    float RestTime() const { return _restTime; }

    /// Takes over the owner's mass, switches and frozen axes.
    void Configure();
    void NoteMoved();
    void NoteMassChanged();
    /// Works the noted changes in. The fixtures come first.
    void Refresh();
    void Teleport(Vector3 position, Quaternion rotation);

    // The parts of a step, in order.
    void Accelerate(Vector3 gravity, float seconds);
    void Advance(float seconds);
    /// Puts the transform `fraction` of the way through the last step if the body interpolates, else at its end.
    void WriteTransform(float fraction);

    PhysicsWorld& World;
    /// Null once the component is disabled. The body then lingers until the next step.
    Rigidbody* Owner;
    /// Stands at the centre of mass.
    btRigidBody Solid{0, nullptr, nullptr};
    Vector3 Position;
    Quaternion Rotation;

    /// A dynamic body that is in motion, or a kinematic one that has just been moved.
    bool IsAwake = false;
    /// The bodies that a joint holds this one to. They do not collide with it.
    std::vector<Body*> JoinedBodies;
    bool IsQueuedForWriting = false;
    bool ShowsEarlierPose = false;

private:
    /// The largest ball inside its colliders. Continuous detection sweeps it.
    struct Core {
        Vector3 LocalCenter;
        float Radius = 0;
        int Layer = 0;
    };

    template <class Visit>
    void ForEachSolid(Visit visit) const;
    void NoteStale();
    void ReadTransform();
    void Weigh();
    void PlaceSolid();
    Vector3 ShortenedAtObstacle(Vector3 travel) const;
    void CountRest(float seconds);

    Vector3 _localCenter;
    Core _core;
    float _restTime = 0;

    // Gathered for the next step: by a dynamic body, and by a kinematic one.
    Vector3 _acceleration;
    Vector3 _angularAcceleration;
    Vector3 _travel;
    Vector3 _turn;

    Vector3 _earlierPosition;
    Quaternion _earlierRotation;
    /// The transform as it was last seen. What differs from it, the game has written.
    Vector3 _shownPosition;
    Quaternion _shownRotation;

    bool _isStale = false;
    bool _isMassStale = false;
};

}  // namespace engine
