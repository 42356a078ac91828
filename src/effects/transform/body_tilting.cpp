/*
 * Each physics step smooths the steering and the change in speed into two angles, written to z of
 * one axis and x of the other.
 */
#include "effects/transform/body_tilting.h"

namespace vantric {

ENGINE_DESCRIBE(BodyTilting, ExternalInputDirection, MyRigidbody, SideAxis, ForwardAxis, SideAngleSmooth,
                SideAngleStrength, ForwardAngleSmooth, ForwardAngleStrength, BodyTilt)

void BodyTilting::BodyTilt() {
    const float speed = MyRigidbody->Velocity().Length();
    const float step = engine::Time::Step();

    _sideAngle = engine::Lerp(_sideAngle, ExternalInputDirection.x, step * SideAngleSmooth);
    SideAxis->SetEuler(SideAxis->Euler().WithZ(speed * _sideAngle * SideAngleStrength));

    // Lost speed counts as positive: slowing from 10 to 9.5 feeds in 0.5. The speed is stored only
    // afterwards, or the difference would be 0.
    _forwardAngle = engine::Lerp(_forwardAngle, _lastFrameVelocityMagnitude - speed, step * ForwardAngleSmooth);
    ForwardAxis->SetEuler(ForwardAxis->Euler().WithX(_forwardAngle * ForwardAngleStrength));
    _lastFrameVelocityMagnitude = speed;
}

}  // namespace vantric
