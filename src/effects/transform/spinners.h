#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace vantric {

// Speeds are degrees per second of scaled time.

/// Spins a transform about its own axes.
class ObjectRotator3D : public engine::Component {
public:
    bool IsLocal = true;
    engine::Vector3 RotationSpeed;
    /// At every enabling, turns on as if it had spun for a time that depends on where it stands.
    bool UsePositionBasedTimeOffset = false;
    engine::Vector3 PositionBasedTimeOffset = engine::Vector3::Forward;
    float TimeOffset = 0;

private:
    void WhenEnabled() override;
    void EachFrame() override { SpinFor(engine::Time::Delta()); }
    void SpinFor(float seconds);

    engine::Ref<engine::Transform> _transform;

    ENGINE_CLASS(ObjectRotator3D, engine::Component)
};

/// Late in each frame, spins its object about its own Y axis, or about the world's.
class ObjectRotatorY : public engine::Component {
public:
    float YRotationSpeed = 0;
    bool IsRotationLocal = true;

private:
    void AfterFrame() override;

    ENGINE_CLASS(ObjectRotatorY, engine::Component)
};

/// Spins its object about an axis of its own.
class ConstantRotationSpeed : public engine::Component {
public:
    engine::Vector3 Axis = engine::Vector3::Up;
    float Speed = 360;

private:
    void EachFrame() override;

    ENGINE_CLASS(ConstantRotationSpeed, engine::Component)
};

/// Spins the kinematic body of its object.
class ObjectRotatorPhysics : public engine::Component {
public:
    engine::Vector3 RotationSpeed = engine::Vector3::Up;
    /// Reads inverted: on is about the world's axes, and off about the body's own.
    bool IsLocal = false;

private:
    void BeforeFirstFrame() override { _myRB = GetComponent<engine::Rigidbody>(); }
    void EachPhysicsStep() override;

    engine::Ref<engine::Rigidbody> _myRB;

    ENGINE_CLASS(ObjectRotatorPhysics, engine::Component)
};

/// Spins the 2D body of its object.
class ObjectRotatorPhysics2D : public engine::Component {
public:
    float RotationSpeed = 1;

private:
    void BeforeFirstFrame() override { _myRB = GetComponent<engine::Rigidbody2D>(); }
    void EachPhysicsStep() override;

    engine::Ref<engine::Rigidbody2D> _myRB;

    ENGINE_CLASS(ObjectRotatorPhysics2D, engine::Component)
};

/// Spins a 2D body that the scene names.
class ObjectRotator2DPhysics : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> RB;
    float RotationSpeedZ = 30;

private:
    void EachPhysicsStep() override;

    ENGINE_CLASS(ObjectRotator2DPhysics, engine::Component)
};

}  // namespace vantric
