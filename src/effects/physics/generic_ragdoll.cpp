#include "effects/physics/generic_ragdoll.h"

namespace vantric {

ENGINE_DESCRIBE(RigidbodyMassData, RB, Mass)
ENGINE_DESCRIBE(GenericRagdoll, RagdollRootObject, RagdollRigidbodies, SetToKinematicOnEnable, ChangePhysicsLayerOnDie,
                PhysicsLayerName, ChangeLayerOfAllSubobjects, MyRigidbody, AC, MainCollider, RigidbodyMassScale,
                TotalRigidbodyMass, RigidbodyMassDataList, OnDiePosition, Die, SetRagdollKinematic,
                CacheRagdollColliders, CacheRigidbodiesMass, ApplyRigidbodyMassScale, SumRigidbodyMass)

void GenericRagdoll::Die() {
    if (std::exchange(_isDead, true)) return;
    if (MyRigidbody) RemoveOwnBody();
    if (ChangePhysicsLayerOnDie) ChangeLayer();
    if (AC) {
        AC->SetSpeed(0);
        AC->Animator->SetEnabled(false);
    }
    if (MainCollider) MainCollider->SetEnabled(false);
    SetRagdollKinematic(false);
    RagdollRootObject->SetActive(true);
    OnDiePosition.Invoke(MyRigidbody ? MyRigidbody->Position() : GetTransform().Position());
}

void GenericRagdoll::SetRagdollKinematic(bool value) {
    for (const auto bone : RagdollRigidbodies) bone->SetIsKinematic(value);
}

void GenericRagdoll::CacheRagdollColliders() {
    RagdollRigidbodies = RagdollRootObject->GetComponentsInChildren<engine::Rigidbody>(engine::Inactive::Include);
}

void GenericRagdoll::CacheRigidbodiesMass() {
    RigidbodyMassDataList.clear();
    for (const auto body : GetComponentsInChildren<engine::Rigidbody>(engine::Inactive::Include)) {
        RigidbodyMassDataList.push_back({body, body->Mass()});
    }
}

void GenericRagdoll::ApplyRigidbodyMassScale() {
    for (const auto& [body, mass] : RigidbodyMassDataList) body->SetMass(RigidbodyMassScale * mass);
}

void GenericRagdoll::SumRigidbodyMass() {
    TotalRigidbodyMass = 0;
    for (const RigidbodyMassData& record : RigidbodyMassDataList) TotalRigidbodyMass += record.RB->Mass();
}

void GenericRagdoll::WhenEnabled() {
    if (SetToKinematicOnEnable) SetRagdollKinematic(true);
}

void GenericRagdoll::RemoveOwnBody() {
    MyRigidbody->SetFreezeRotation({});
    MyRigidbody->Interpolation = engine::BodyInterpolation::None;
    MyRigidbody->CollisionDetection = engine::CollisionDetectionMode::Discrete;
    engine::Destroy(MyRigidbody);
}

void GenericRagdoll::ChangeLayer() {
    const int layer = engine::Layers::Find(PhysicsLayerName);
    if (layer < 0)
        return engine::Log::Error(engine::Format("No layer is named {0}.", engine::Quoted(PhysicsLayerName)), this);

    const auto moveAll = [layer](const auto& components) {
        for (const auto component : components) component->GetSceneObject().SetLayer(layer);
    };
    if (ChangeLayerOfAllSubobjects) {
        moveAll(GetComponentsInChildren<engine::Transform>(engine::Inactive::Include));
    } else {
        moveAll(RagdollRigidbodies);
    }
}

}  // namespace vantric
