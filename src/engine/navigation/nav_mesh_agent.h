#pragma once

#include "engine/navigation/navigation.h"

namespace engine {

/// Walks its object over the navigation mesh along a path, once per physics step. It reads its place from the
/// transform at each step, so whatever moves the transform carries the agent. It counts as on the mesh whenever the
/// mesh lies within reach of that place, from the moment it is made.
class NavMeshAgent : public BuiltInComponent {
public:
    /// Units per second.
    float Speed = 3.5f;
    /// Units per second squared, speeding up and braking alike.
    float Acceleration = 8;
    /// Degrees per second of turning towards the way it walks, while `UpdateRotation` is on.
    float AngularSpeed = 120;
    /// It brakes so as to stand still this far before the end.
    float StoppingDistance = 0;
    bool UpdateRotation = true;

    /// How far from the mesh the agent still counts as on it.
    static constexpr float OnMeshReach = 1;

    bool IsOnNavMesh() const;
    bool IsStopped() const { return _isStopped; }
    /// A stopped agent keeps its path and brakes to a standstill.
    void SetIsStopped(bool isStopped) { _isStopped = isStopped; }
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    /// Along the path's remaining corners from where the agent stands; 0 without a path.
    float RemainingDistance() const;
    bool HasPath() const { return _hasPath; }
    /// Paths are found at once, so none is ever pending.
    bool PathPending() const { return false; }
    const NavMeshPath& CurrentPath() const { return _path; }

    /// From where the agent stands. Answers whether the way is complete.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
    /// Answers whether the path could be taken: an invalid or empty one is not, and leaves the agent without one.
    bool SetPath(const NavMeshPath& path);
    /// Finds a way and takes it. Without a complete way the agent is left without a path.
    bool SetDestination(Vector3 target);
    void ResetPath();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class NavigationWorld;

    /// The object's origin stands on the mesh.
    Vector3 Feet() const { return GetTransform().Position(); }
    /// Walks `seconds` of the way.
    void Advance(float seconds);
    void Brake(float seconds);
    void Walk(float seconds);
    void TurnTowards(Vector3 direction, float seconds);
    /// Moves along the corners, passing those it reaches, and gives the new place.
    Vector3 WalkAlong(Vector3 from, float distance);

    NavMeshPath _path;
    /// The corner that the agent walks towards.
    size_t _nextCorner = 0;
    bool _hasPath = false;
    bool _isStopped = false;
    Vector3 _velocity;

    ENGINE_CLASS(NavMeshAgent, BuiltInComponent)
};

}  // namespace engine
