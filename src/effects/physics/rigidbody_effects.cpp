#include "effects/physics/rigidbody_effects.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(RigidbodyAddForceEffect, ENGINE_OWN(Rigidbody), Force, UseRandomForce, Force2, ForceMode, IsForceLocal,
                ExecuteInEnable, FinalForce, ENGINE_OVERLOAD(Execute),
                ENGINE_OVERLOAD(Execute, engine::Ref<engine::Transform>))
ENGINE_DESCRIBE(RigidbodyAddRotationTorqueEffect, ENGINE_OWN(Rigidbody), Force, UseRandomForce, Force2, ForceMode,
                ExecuteInEnable, FinalForce, Execute)
ENGINE_DESCRIBE(SetRigidbodyVelocityEffect, Rigidbody, CustomVelocity, SetVelocityToZero, SetVelocity,
                SetCustomVelocity)
ENGINE_DESCRIBE(RigidbodySetCollisionDetectionModeEffect, ENGINE_OWN(Rigidbody), Mode, Execute)
ENGINE_DESCRIBE(RigidbodySetConstraintsEffect, ENGINE_OWN(Rigidbody), ToggleAllConstraints, SetAllConstraints,
                ToggleAllRotationConstraints, SetAllRotationConstraints, ToggleAllPositionConstraints,
                SetAllPositionConstraints)

namespace {

engine::FrozenAxes Inverted(engine::FrozenAxes axes) {
    return {!axes.X, !axes.Y, !axes.Z};
}

}  // namespace

Vector3 RandomForce::Pick() const {
    if (!UseRandomForce) return Force;
    return engine::Lerp(Force, Force2, engine::Random::Value());
}

void RigidbodyAddForceEffect::Execute() {
    Rigidbody->SetIsKinematic(false);
    Rigidbody->AddForce(WorldForce(), ForceMode);
}

void RigidbodyAddForceEffect::Execute(engine::Ref<engine::Transform> positionTransformReference) {
    Rigidbody->SetIsKinematic(false);
    Rigidbody->AddForceAtPosition(WorldForce(), positionTransformReference->Position(), ForceMode);
}

void RigidbodyAddForceEffect::WhenEnabled() {
    if (ExecuteInEnable) Execute();
}

Vector3 RigidbodyAddForceEffect::WorldForce() const {
    const Vector3 force = FinalForce();
    return IsForceLocal ? Rigidbody->GetTransform().TransformVector(force) : force;
}

void RigidbodyAddRotationTorqueEffect::Execute() {
    Rigidbody->AddTorque(Rigidbody->Rotation() * FinalForce(), ForceMode);
}

void RigidbodyAddRotationTorqueEffect::WhenEnabled() {
    if (ExecuteInEnable) Execute();
}

void RigidbodySetCollisionDetectionModeEffect::Execute() {
    if (Rigidbody) Rigidbody->CollisionDetection = Mode;
}

void RigidbodySetConstraintsEffect::ToggleAllConstraints() {
    ToggleAllPositionConstraints();
    ToggleAllRotationConstraints();
}

void RigidbodySetConstraintsEffect::SetAllConstraints(bool value) {
    SetAllPositionConstraints(value);
    SetAllRotationConstraints(value);
}

void RigidbodySetConstraintsEffect::ToggleAllRotationConstraints() {
    Rigidbody->SetFreezeRotation(Inverted(Rigidbody->FreezeRotation()));
}

void RigidbodySetConstraintsEffect::SetAllRotationConstraints(bool value) {
    Rigidbody->SetFreezeRotation(engine::FrozenAxes::All(value));
}

void RigidbodySetConstraintsEffect::ToggleAllPositionConstraints() {
    Rigidbody->SetFreezePosition(Inverted(Rigidbody->FreezePosition()));
}

void RigidbodySetConstraintsEffect::SetAllPositionConstraints(bool value) {
    Rigidbody->SetFreezePosition(engine::FrozenAxes::All(value));
}

}  // namespace vantric
