#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace vantric {

/// Pulls one body with a gravity of its own, whatever its mass.
class ConstantGravityForce : public engine::Component {
public:
    bool UsePhysicsGravity = true;
    /// Scales the scene's gravity, once, when the component is created.
    float GravityScale = 1;
    /// Units a second squared.
    engine::Vector3 Gravity{0, -9.81f, 0};

    engine::Ref<engine::Rigidbody> MyRigidbody() const { return _myRigidbody; }
    void SetMyRigidbody(engine::Ref<engine::Rigidbody> body) { _myRigidbody = body; }

private:
    void WhenCreated() override;
    void EachPhysicsStep() override;

    engine::Ref<engine::Rigidbody> _myRigidbody;

    ENGINE_CLASS(ConstantGravityForce, engine::Component)
};

/// Sets the scene's gravity, when it is created and on request.
class GravityRuntimeManager : public engine::Component {
public:
    float GravityScale = -9.81f;
    engine::Vector3 GravityVector = engine::Vector3::Up;

    void SetGravity();

private:
    void WhenCreated() override { SetGravity(); }

    ENGINE_CLASS(GravityRuntimeManager, engine::Component)
};

}  // namespace vantric
