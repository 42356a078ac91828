#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/guides.h"

namespace vantric {

/// Aims a body so that it falls on a target, fires it, and predicts its flight.
class Projectile : public engine::Component, public engine::GuideSource {
public:
    using Vector3 = engine::Vector3;
    using Points = std::vector<Vector3>;

    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::Collider> Collider;
    /// Of the two arcs to a target, the flatter one.
    bool UseSmallerAngle = true;
    float Speed = 100;
    /// For aiming and predicting only: the body falls as the engine has it.
    float GravityScale = 1;
    // A predicted path ends where this sphere overlaps something, or else where its sweep does.
    float SphereRadius = 1;
    engine::LayerMask CastMask;
    bool UseSphereOverlap = true;

    bool DrawGizmos = false;
    /// The seconds of flight that are predicted.
    float GizmoTime = 10;
    float GizmoStepTime = 0.02f;
    engine::Color GizmoColor = engine::Color::Red;
    engine::Ref<engine::Transform> GizmosTestTransform;
    bool GizmoDrawPathFromTestTransform = false;
    engine::Color GizmosTestTransformPathColor = engine::Color::Green;
    engine::Color GizmoColorTestDirection = engine::Color::Yellow;

    /// Gives the number of launch velocities that reach the target: 0, 1 or 2. `s0` is the flatter one.
    /// A `gravity` that pulls down is positive.
    static int SolveBallisticArc(Vector3 position, float speed, Vector3 target, float gravity, Vector3& s0,
                                 Vector3& s1);
    /// No rotation when the target is out of range.
    static engine::Quaternion GetRotationToFireAtPosition(Vector3 sourcePosition, Vector3 targetPosition, float speed,
                                                          float gravityScale, bool useSmallerAngle);
    engine::Quaternion GetRotationToFireAtPosition(Vector3 targetPosition) const;

    static Points GetPath(bool useSphereOverlap, Vector3 position, engine::Quaternion rotation, float speed, float time,
                          int stepCount, float sphereRadius, engine::LayerMask mask, float gravityScale);
    Points GetPathForRotation(engine::Quaternion rotation);
    /// From the body's pose, or once fired from where that was.
    Points GetPath();
    /// The same into a list that the caller keeps.
    void WritePath(Points& path);

    void Fire();
    void FireToPosition(Vector3 position);
    void FireToTestPosition() { FireToPosition(GizmosTestTransform->Position()); }

private:
    void WritePathForRotation(Points& path, engine::Quaternion rotation);
    void DrawGuides(bool isSelected) override;
    void DrawPathGuide(const Points& path, engine::Color color) const;

    bool _isFired = false;
    Vector3 _firedPosition;
    engine::Quaternion _firedRotation;

    ENGINE_CLASS(Projectile, engine::Component)
};

}  // namespace vantric
