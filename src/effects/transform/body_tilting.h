#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

/// Leans a vehicle's body: sideways as it steers at speed, forwards as it brakes and back as it speeds up.
class BodyTilting : public engine::Component {
public:
    /// x is the steering, in -1..1.
    engine::Vector2 ExternalInputDirection;
    engine::Ref<engine::Rigidbody> MyRigidbody;
    engine::Ref<engine::Transform> SideAxis;
    engine::Ref<engine::Transform> ForwardAxis;
    float SideAngleSmooth = 3;
    float SideAngleStrength = 4;
    float ForwardAngleSmooth = 1;
    float ForwardAngleStrength = 100;

    void BodyTilt();

private:
    void EachPhysicsStep() override { BodyTilt(); }

    float _sideAngle = 0;
    float _forwardAngle = 0;
    float _lastFrameVelocityMagnitude = 0;

    ENGINE_CLASS(BodyTilting, engine::Component)
};

}  // namespace vantric
