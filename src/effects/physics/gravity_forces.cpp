#include "effects/physics/gravity_forces.h"

namespace vantric {

ENGINE_DESCRIBE(ConstantGravityForce, ENGINE_PROPERTY("MyRigidbody", MyRigidbody, SetMyRigidbody), UsePhysicsGravity,
                GravityScale, Gravity)
ENGINE_DESCRIBE(GravityRuntimeManager, GravityScale, GravityVector, SetGravity)

void ConstantGravityForce::WhenCreated() {
    if (!_myRigidbody) _myRigidbody = GetComponent<engine::Rigidbody>();
    if (UsePhysicsGravity) Gravity = engine::Physics::Gravity() * GravityScale;
}

void ConstantGravityForce::EachPhysicsStep() {
    if (!_myRigidbody || _myRigidbody->IsKinematic()) return;
    _myRigidbody->AddForce(Gravity, engine::ForceMode::Acceleration);
}

void GravityRuntimeManager::SetGravity() {
    engine::Physics::SetGravity(GravityVector * GravityScale);
}

}  // namespace vantric
