/*
 * Moves an object along the corners of a path with limited acceleration. A path comes in through
 * `SetPath`, directly or by way of `SetDestination`, and `_path`, `_nextCorner` and `_hasPath`
 * change together there and in `ResetPath`. While enabled, the agent is enlisted with the
 * `NavigationWorld`. Each `Advance` either brakes or walks, and both leave their result in
 * `_velocity` and the transform.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/internal/navigation_world.h"

namespace engine {

ENGINE_DESCRIBE(NavMeshAgent, Speed, Acceleration, AngularSpeed, StoppingDistance, UpdateRotation, IsOnNavMesh,
                ENGINE_PROPERTY("IsStopped", IsStopped, SetIsStopped),
                ENGINE_PROPERTY("Velocity", Velocity, SetVelocity), RemainingDistance, HasPath, PathPending,
                SetDestination, ResetPath)

namespace {

/// Closer than this, a corner counts as reached.
constexpr float CornerReach = 1e-3f;

}  // namespace

bool NavMeshAgent::IsOnNavMesh() const {
    return Navigation::SamplePosition(Feet(), OnMeshReach).has_value();
}

float NavMeshAgent::RemainingDistance() const {
    if (!_hasPath) return 0;
    // `SetPath` takes no path without corners, so `front` exists whenever `_hasPath` holds. With
    // corners at 0, 4 and 10 on a line, an agent at 1 that walks towards the second has 3 + 6 = 9
    // to go.
    const std::span<const Vector3> ahead = std::span(_path.Corners()).subspan(_nextCorner);
    return Distance(Feet(), ahead.front()) + PathLength(ahead);
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    return Navigation::CalculatePath(Feet(), target, path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.Status() == NavMeshPathStatus::Invalid || path.Corners().empty()) {
        ResetPath();
        return false;
    }
    _path = path;
    // The first corner is the snapped start, so the walk aims at the second. A path of one corner
    // aims at that one.
    _nextCorner = std::min<size_t>(1, path.Corners().size() - 1);
    _hasPath = true;
    return true;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    NavMeshPath path;
    if (CalculatePath(target, path)) return SetPath(path);
    ResetPath();
    return false;
}

void NavMeshAgent::ResetPath() {
    _path.ClearCorners();
    _nextCorner = 0;
    _hasPath = false;
}

void NavMeshAgent::WhenEnabled() {
    GetSystem<NavigationWorld>().Enlist(*this);
}

void NavMeshAgent::WhenDisabled() {
    if (auto* world = World::SystemIfMade<NavigationWorld>) world->Dismiss(*this);
    // The path stays, so an agent that is enabled again sets out along it from rest.
    _velocity = Vector3::Zero;
}

void NavMeshAgent::Advance(float seconds) {
    if (_isStopped || !_hasPath) return Brake(seconds);
    Walk(seconds);
}

void NavMeshAgent::Brake(float seconds) {
    if (_velocity == Vector3::Zero) return;
    _velocity = MoveTowards(_velocity, Vector3::Zero, Acceleration * seconds);
    // Braking coasts straight on and passes no corners. Snapping to the mesh keeps the agent on
    // the ground; where none is in reach, it takes the unsnapped place.
    const Vector3 next = Feet() + _velocity * seconds;
    const auto hit = Navigation::SamplePosition(next, OnMeshReach);
    GetTransform().SetPosition((hit ? hit->Position : next));
}

void NavMeshAgent::Walk(float seconds) {
    const Vector3 from = Feet();
    const float remaining = RemainingDistance();
    // Braking so as to stand still at the stopping distance: v² = 2·a·s.
    const float braking = std::sqrt(2 * std::max(Acceleration, 0.0f) * std::max(remaining - StoppingDistance, 0.0f));
    // With an acceleration of 8 and no stopping distance, 1 unit to go allows a speed of 4, so the
    // default `Speed` of 3.5 holds; 0.25 units allow 2.
    const float wanted = remaining <= StoppingDistance ? 0 : std::min(Speed, braking);
    // A negative speed or acceleration from data would walk the agent backwards off its path.
    const float speed = std::max(MoveTowards(_velocity.Length(), wanted, Acceleration * seconds), 0.0f);
    const Vector3 to = WalkAlong(from, speed * seconds);
    // `WalkAlong` may have moved `_nextCorner` on, so the velocity already points past a corner
    // that was turned in this step. At the last corner the difference can be zero, and the way
    // just covered gives the direction.
    const Vector3 heading = (_path.Corners()[_nextCorner] - to).Normalized();
    _velocity = (heading == Vector3::Zero ? (to - from).Normalized() : heading) * speed;
    if (RemainingDistance() <= CornerReach) _velocity = Vector3::Zero;
    GetTransform().SetPosition(to);
    if (UpdateRotation) TurnTowards(_velocity, seconds);
}

void NavMeshAgent::TurnTowards(Vector3 direction, float seconds) {
    // Without the height the object stays upright on slopes. Below 0.01 units per second across
    // the ground there is no direction worth turning to.
    const Vector3 flat = direction.WithY(0);
    if (flat.LengthSquared() < 1e-4f) return;
    Transform& transform = GetTransform();
    transform.SetRotation(RotateTowards(transform.Rotation(), Quaternion::LookRotation(flat), AngularSpeed * seconds));
}

Vector3 NavMeshAgent::WalkAlong(Vector3 from, float distance) {
    const auto& corners = _path.Corners();
    Vector3 at = from;
    while (true) {
        const Vector3 corner = corners[_nextCorner];
        const float gap = Distance(at, corner);
        // The last corner is never passed, which keeps `_nextCorner` a valid index. For a distance
        // of 5 from 0 with corners at 3 and 10, the first uses up 3, and the remaining 2 of 7 lead
        // to 5.
        if (gap > distance + CornerReach || _nextCorner + 1 == corners.size()) {
            return gap <= distance ? corner : at + (corner - at) * (distance / gap);
        }
        distance -= gap;
        at = corner;
        ++_nextCorner;
    }
}

}  // namespace engine
