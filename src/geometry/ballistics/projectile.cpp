/*
 * Solves the launch direction for a target, fires a body along it and samples the expected flight.
 * Aiming goes from the arc solver to a rotation, and firing turns the body's rotation into a
 * velocity. The path functions feed the same kind of velocity to Flight, which computes points
 * from the formula for constant gravity until its sphere touches something or the time is up. Fire
 * records the launch pose, and from then on the instance's paths start at that position instead of
 * following the moving body.
 */
#include "geometry/ballistics/projectile.h"

#include "engine/physics/physics.h"

namespace vantric {
namespace {

using engine::Physics;
using engine::Quaternion;
using engine::Vector3;

constexpr float AimGuideLength = 2;

/// A flight without drag, and the sphere whose first touch ends it.
struct Flight {
    Vector3 Start;
    Vector3 Velocity;
    float GravityScale;
    bool UsesOverlap;
    float Radius;
    engine::LayerMask Mask;

    // The overlap test looks at the new point alone, while the sweep covers the whole stretch from
    // the previous one. At speed 100 and steps of 0.02 seconds the points lie about 2 apart.
    bool IsStopped(Vector3 from, Vector3 to) const {
        if (UsesOverlap) return Physics::CheckSphere(to, Radius, Mask);
        // A stretch of no length has no direction to sweep. This holds for the first point, which
        // equals the start, so a sweep can't end the path there.
        return from != to && Physics::SphereCast({from, to - from}, Radius, Distance(from, to), Mask);
    }

    void Trace(std::vector<Vector3>& path, float duration, int stepCount) const {
        const Vector3 halfGravity = Physics::Gravity() * (GravityScale / 2);
        Vector3 previous = Start;
        for (int i = 0; i < stepCount; ++i) {
            // Runs from 0 to one step short of the duration: 1 second in 4 steps gives 0, 0.25,
            // 0.5 and 0.75. Each point comes straight from the formula, so errors don't build up.
            const float time = duration / static_cast<float>(stepCount) * static_cast<float>(i);
            const Vector3 point = Start + Velocity * time + halfGravity * (time * time);
            // Added before the test, so the point of touch is the last one in the path.
            path.push_back(point);
            if (IsStopped(std::exchange(previous, point), point)) return;
        }
    }
};

}  // namespace

ENGINE_DESCRIBE(Projectile, ENGINE_OWN(Rigidbody), ENGINE_OWN(Collider), UseSmallerAngle, Speed, GravityScale,
                SphereRadius, CastMask, UseSphereOverlap, DrawGizmos, GizmoTime, GizmoStepTime, GizmoColor,
                GizmosTestTransform, GizmoDrawPathFromTestTransform, GizmosTestTransformPathColor,
                GizmoColorTestDirection, ENGINE_OVERLOAD(GetRotationToFireAtPosition, engine::Vector3),
                GetPathForRotation, ENGINE_OVERLOAD(GetPath), Fire, FireToPosition, FireToTestPosition)

int Projectile::SolveBallisticArc(Vector3 position, float speed, Vector3 target, float gravity, Vector3& s0,
                                  Vector3& s1) {
    s0 = Vector3::Zero;
    s1 = Vector3::Zero;
    const Vector3 across = (target - position).WithY(0);
    const float range = across.Length();
    const float rise = target.y - position.y;
    const float speedSquared = speed * speed;
    // The part under the square root in the launch angle formula. With speed 10, gravity 10 and a
    // level target 5 away it is 10000 - 10 * 250 = 7500; at 10 away it is 0, the farthest reach.
    // Below 0 no angle will do, and both results stay zero.
    const float root = speedSquared * speedSquared - gravity * (gravity * range * range + 2 * rise * speedSquared);
    if (root < 0) return 0;

    const auto launchAt = [&](float angle) {
        return (across.Normalized() * std::cos(angle) + Vector3::Up * std::sin(angle)) * speed;
    };
    // For that target 5 away the square root is about 86.6, so the angles are atan2(13.4, 50),
    // about 15 degrees, and atan2(186.6, 50), about 75.
    const float lowAngle = std::atan2(speedSquared - std::sqrt(root), gravity * range);
    const float highAngle = std::atan2(speedSquared + std::sqrt(root), gravity * range);
    s0 = launchAt(lowAngle);
    // At the farthest reach both angles are the same, 45 degrees on level ground, and `s1` stays
    // zero.
    if (lowAngle == highAngle) return 1;
    s1 = launchAt(highAngle);
    return 2;
}

Quaternion Projectile::GetRotationToFireAtPosition(Vector3 sourcePosition, Vector3 targetPosition, float speed,
                                                   float gravityScale, bool useSmallerAngle) {
    Vector3 flat;
    Vector3 steep;
    // The engine's gravity points down with a negative y, but the solver wants a positive pull:
    // -10 with a scale of 2 becomes 20.
    const float gravity = -Physics::Gravity().y * gravityScale;
    const int count = SolveBallisticArc(sourcePosition, speed, targetPosition, gravity, flat, steep);
    // Both velocities are zero here and would give LookRotation no direction.
    if (count == 0) return Quaternion::Identity;
    return Quaternion::LookRotation(count == 1 || useSmallerAngle ? flat : steep);
}

Quaternion Projectile::GetRotationToFireAtPosition(Vector3 targetPosition) const {
    return GetRotationToFireAtPosition(Rigidbody->Position(), targetPosition, Speed, GravityScale, UseSmallerAngle);
}

Projectile::Points Projectile::GetPath(bool useSphereOverlap, Vector3 position, Quaternion rotation, float speed,
                                       float time, int stepCount, float sphereRadius, engine::LayerMask mask,
                                       float gravityScale) {
    Points path;
    const Vector3 velocity = rotation * Vector3::Forward * speed;
    Flight{position, velocity, gravityScale, useSphereOverlap, sphereRadius, mask}.Trace(path, time, stepCount);
    return path;
}

Projectile::Points Projectile::GetPathForRotation(Quaternion rotation) {
    Points path;
    WritePathForRotation(path, rotation);
    return path;
}

Projectile::Points Projectile::GetPath() {
    Points path;
    WritePath(path);
    return path;
}

void Projectile::WritePath(Points& path) {
    // Before firing, the path turns with the body; afterwards it keeps the launch rotation,
    // however the body tumbles.
    WritePathForRotation(path, _isFired || !Rigidbody ? _firedRotation : Rigidbody->Rotation());
}

void Projectile::Fire() {
    _isFired = true;
    // Taken before the body starts to move, since the path drawn during the flight begins here.
    _firedPosition = Rigidbody->Position();
    _firedRotation = Rigidbody->Rotation();
    Collider->SetEnabled(true);
    // Comes before the velocity is set, so that this goes to a body that physics moves. Setting it
    // directly makes the start speed independent of the mass.
    Rigidbody->SetIsKinematic(false);
    Rigidbody->SetVelocity(_firedRotation * Vector3::Forward * Speed);
}

void Projectile::FireToPosition(Vector3 position) {
    // Fire reads the launch direction from the body, so the aim has to be set first.
    Rigidbody->SetRotation(GetRotationToFireAtPosition(position));
    Fire();
}

void Projectile::WritePathForRotation(Points& path, Quaternion rotation) {
    // Cleared before the check for a body, so the caller's list never keeps points of an older
    // path.
    path.clear();
    // Writes the raised value back into the public field. Steps finer than a physics step are not
    // used.
    GizmoStepTime = std::max(GizmoStepTime, engine::Time::Step());
    if (!Rigidbody) return;
    const Vector3 start = _isFired ? _firedPosition : Rigidbody->Position();
    const Flight flight{start,   rotation * Vector3::Forward * Speed, GravityScale, UseSphereOverlap, SphereRadius,
                        CastMask};
    // Rounded up, and Trace then spreads the time evenly: 1 second in steps of 0.3 gives 4 steps
    // of 0.25.
    flight.Trace(path, GizmoTime, engine::CeilToInt(GizmoTime / GizmoStepTime));
}

void Projectile::DrawGuides(bool /*isSelected*/) {
    if (!DrawGizmos || !Rigidbody) return;
    DrawPathGuide(GetPath(), GizmoColor);
    if (!GizmosTestTransform) return;
    const Vector3 start = Rigidbody->Position();
    // Aims from the body's present position, also during the flight.
    const Quaternion aim = GetRotationToFireAtPosition(GizmosTestTransform->Position());
    engine::Guides::Line(start, start + aim * Vector3::Forward * AimGuideLength, GizmoColorTestDirection);
    if (GizmoDrawPathFromTestTransform) DrawPathGuide(GetPathForRotation(aim), GizmosTestTransformPathColor);
}

void Projectile::DrawPathGuide(const Points& path, engine::Color color) const {
    // Needs a name: an unnamed object would be gone before the drawing below starts.
    const engine::GuideColor pathColor(color);
    engine::Guides::Polyline(path);
    // The path is empty when GizmoTime is 0, and then has no last point to mark.
    if (!path.empty()) engine::Guides::WireSphere(path.back(), SphereRadius);
}

}  // namespace vantric
