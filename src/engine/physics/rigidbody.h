#pragma once

#include <memory>

#include "engine/physics/physics_scene.h"
#include "engine/tween/tween.h"

namespace engine {

struct Body;

/// A force and an acceleration act throughout the next step; an impulse and a velocity change act at once.
/// Mass resists the force and the impulse, and not the other two.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };
ENGINE_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration)

/// Whether frames between two steps show a pose between those steps.
enum class BodyInterpolation { None, Interpolate };
ENGINE_ENUM(BodyInterpolation, None, Interpolate)

/// Continuous detection keeps a fast body from passing through thin colliders. The last two are kept for data that
/// names them, and sweep as `Continuous` does.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
ENGINE_ENUM(CollisionDetectionMode, Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative)

/// A choice among the world's axes. In data: `{"X": true, "Z": true}`.
struct FrozenAxes {
    bool X = false;
    bool Y = false;
    bool Z = false;

    static constexpr FrozenAxes All(bool isFrozen = true) { return {isFrozen, isFrozen, isFrozen}; }
    constexpr bool operator==(const FrozenAxes&) const = default;

    ENGINE_STRUCT(FrozenAxes)
};

/// Hands its object to the simulation, with the colliders on and below it. A kinematic body is moved by code alone,
/// and pushes the others. Writing the transform teleports a body and keeps its velocity.
/// A value that is not finite is refused with an exception. Forces do nothing to an inactive or kinematic body.
class Rigidbody : public BuiltInComponent {
public:
    /// The share of the velocity, and of the angular velocity, that is lost per second.
    float Drag = 0;
    float AngularDrag = 0.05f;
    /// Radians per second.
    float MaxAngularVelocity = 180;
    CollisionDetectionMode CollisionDetection = CollisionDetectionMode::Discrete;
    BodyInterpolation Interpolation = BodyInterpolation::None;

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool UseGravity() const { return _usesGravity; }
    void SetUseGravity(bool usesGravity);
    bool IsKinematic() const { return _isKinematic; }
    /// A body that becomes kinematic loses its velocity.
    void SetIsKinematic(bool isKinematic);
    FrozenAxes FreezePosition() const { return _frozenPosition; }
    void SetFreezePosition(FrozenAxes axes);
    FrozenAxes FreezeRotation() const { return _frozenRotation; }
    void SetFreezeRotation(FrozenAxes axes);

    /// Deactivation stops a body. A velocity given to an inactive one is the one that it starts with.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians per second about the world's axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    /// The transform's pose, but never an interpolated one.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 WorldCenterOfMass() const;

    /// Like the setters, but a kinematic body also carries and shoves what it touches in the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    /// Calls MovePosition every frame.
    Tween TweenPosition(Vector3 to, float duration);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Pushes the body's nearest point away from `center`, fading linearly to nothing at `radius` (0: no fading).
    /// `upwardModifier` aims the push as if it came from so much lower.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// A dynamic body that has come to rest costs nothing until something disturbs it.
    bool IsSleeping() const;
    void WakeUp();

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override;

private:
    friend struct Body;
    friend struct Fixture;
    friend struct JointLink;

    /// The simulated body, brought up to date; null when inactive or kinematic.
    Body* DynamicBody() const;
    void Reconfigure();
    void RefileColliders() const;

    float _mass = 1;
    bool _usesGravity = true;
    bool _isKinematic = false;
    FrozenAxes _frozenPosition;
    FrozenAxes _frozenRotation;
    Vector3 _startVelocity;
    Vector3 _startAngularVelocity;
    PhysicsMembership _membership;
    std::unique_ptr<Body> _body;

    ENGINE_CLASS(Rigidbody, BuiltInComponent)
};

}  // namespace engine
