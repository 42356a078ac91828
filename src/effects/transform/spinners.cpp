/*
 * Turns objects at a steady rate by adding a small rotation on each frame or physics step. Each
 * step is the speed times the time passed, so the rate doesn't depend on how often the hook runs.
 * Three of the classes write to a transform, and the other three ask a rigid body to move to the
 * new rotation.
 */
#include "effects/transform/spinners.h"

#include "effects/transform/transform_pose.h"
#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(ObjectRotator3D, IsLocal, RotationSpeed, UsePositionBasedTimeOffset, PositionBasedTimeOffset,
                TimeOffset, _transform)
ENGINE_DESCRIBE(ObjectRotatorY, YRotationSpeed, IsRotationLocal)
ENGINE_DESCRIBE(ConstantRotationSpeed, Axis, Speed)
ENGINE_DESCRIBE(ObjectRotatorPhysics, RotationSpeed, IsLocal)
ENGINE_DESCRIBE(ObjectRotatorPhysics2D, RotationSpeed)
ENGINE_DESCRIBE(ObjectRotator2DPhysics, RB, RotationSpeedZ)

void ObjectRotator3D::WhenEnabled() {
    // Falls back to the object's own transform. This has to come before SpinFor, which is also
    // called each frame and dereferences it.
    if (!_transform) _transform = GetTransform();
    if (!UsePositionBasedTimeOffset) return;
    TimeOffset = PhaseAt(_transform->Position(), PositionBasedTimeOffset);
    // At z = 2 with the default weights and 90 degrees per second, this turns the object by 180
    // degrees at once.
    SpinFor(TimeOffset);
}

void ObjectRotator3D::SpinFor(float seconds) {
    // Turn applies the step about the transform's own axes either way; IsLocal only picks which
    // rotation is read and written.
    TransformPose(_transform, IsLocal).Turn(RotationSpeed * seconds);
}

void ObjectRotatorY::AfterFrame() {
    const engine::Vector3 turn{0, YRotationSpeed * engine::Time::Delta(), 0};
    GetTransform().Rotate(turn, IsRotationLocal ? engine::Space::Self : engine::Space::World);
}

void ConstantRotationSpeed::EachFrame() {
    GetTransform().Rotate(engine::Quaternion::AngleAxis(Speed * engine::Time::Delta(), Axis));
}

void ObjectRotatorPhysics::EachPhysicsStep() {
    const auto turn = engine::Quaternion::Euler(RotationSpeed * engine::Time::Delta());
    // The order of the product picks the axes: the step on the left turns about the world's, and
    // on the right about the body's.
    _myRB->MoveRotation(IsLocal ? turn * _myRB->Rotation() : _myRB->Rotation() * turn);
}

void ObjectRotatorPhysics2D::EachPhysicsStep() {
    // A 2D rotation is a single angle, so the step is simply added.
    _myRB->MoveRotation(_myRB->Rotation() + RotationSpeed * engine::Time::Delta());
}

void ObjectRotator2DPhysics::EachPhysicsStep() {
    RB->MoveRotation(RB->Rotation() + RotationSpeedZ * engine::Time::Delta());
}

}  // namespace vantric
