#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

// One-shot changes to a body, for wired events.
namespace vantric {

/// A force that is fixed, or a random blend of two.
struct RandomForce {
    engine::Vector3 Force;
    bool UseRandomForce = false;
    engine::Vector3 Force2;

    /// One random factor blends all three axes.
    engine::Vector3 Pick() const;
};

/// Pushes a body once.
class RigidbodyAddForceEffect : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Vector3 Force;
    bool UseRandomForce = false;
    engine::Vector3 Force2;
    engine::ForceMode ForceMode = engine::ForceMode::Impulse;
    /// Whether `Force` is in the body's own space, scale included.
    bool IsForceLocal = false;
    bool ExecuteInEnable = false;

    engine::Vector3 FinalForce() const { return RandomForce{Force, UseRandomForce, Force2}.Pick(); }
    /// Makes the body dynamic first.
    void Execute();
    /// The same, at the reference's position.
    void Execute(engine::Ref<engine::Transform> positionTransformReference);

private:
    void WhenEnabled() override;
    engine::Vector3 WorldForce() const;

    ENGINE_CLASS(RigidbodyAddForceEffect, engine::Component)
};

/// Spins a body once, about its own axes. A kinematic body stays kinematic, and so does not turn.
class RigidbodyAddRotationTorqueEffect : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Vector3 Force;
    bool UseRandomForce = false;
    engine::Vector3 Force2;
    engine::ForceMode ForceMode = engine::ForceMode::Impulse;
    bool ExecuteInEnable = false;

    engine::Vector3 FinalForce() const { return RandomForce{Force, UseRandomForce, Force2}.Pick(); }
    void Execute();

private:
    void WhenEnabled() override;

    ENGINE_CLASS(RigidbodyAddRotationTorqueEffect, engine::Component)
};

/// Sets a body's velocity.
class SetRigidbodyVelocityEffect : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Vector3 CustomVelocity;

    void SetVelocityToZero() { SetVelocity({}); }
    void SetVelocity(engine::Vector3 velocity) { Rigidbody->SetVelocity(velocity); }
    void SetCustomVelocity() { SetVelocity(CustomVelocity); }

    ENGINE_CLASS(SetRigidbodyVelocityEffect, engine::Component)
};

/// Switches how a body looks for contacts. Without a body it does nothing.
class RigidbodySetCollisionDetectionModeEffect : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::CollisionDetectionMode Mode = engine::CollisionDetectionMode::Continuous;

    void Execute();

    ENGINE_CLASS(RigidbodySetCollisionDetectionModeEffect, engine::Component)
};

/// Freezes and frees a body's axes, three of position and three of rotation.
class RigidbodySetConstraintsEffect : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> Rigidbody;

    void ToggleAllConstraints();
    void SetAllConstraints(bool value);
    void ToggleAllRotationConstraints();
    void SetAllRotationConstraints(bool value);
    void ToggleAllPositionConstraints();
    void SetAllPositionConstraints(bool value);

    ENGINE_CLASS(RigidbodySetConstraintsEffect, engine::Component)
};

}  // namespace vantric
