#include "effects/physics/generic_ragdoll_sync_controller.h"

#include "core/util/check_index.h"

namespace vantric {

ENGINE_DESCRIBE(GenericRagdollSyncController, ENGINE_OWN_OR_CHILD(MyRagdoll), ScaleTransform, OtherSync,
                MyTransformsList, OtherTransformsList, IsSyncing, SetIsSyncing)

void GenericRagdollSyncController::SetIsSyncing(bool value) {
    IsSyncing = value;
    const auto& mine = MyRagdoll->RagdollRigidbodies;
    const auto& others = OtherSync->MyRagdoll->RagdollRigidbodies;
    for (size_t i = 0; i < mine.size(); ++i) {
        if (!CheckIndex(others, static_cast<int>(i), "RagdollRigidbodies of the other ragdoll", this)) break;
        MyTransformsList.push_back(mine[i]->GetTransform());
        OtherTransformsList.push_back(others[i]->GetTransform());
    }
    StartRoutine("CRT", CRT());
}

engine::Routine GenericRagdollSyncController::CRT() {
    co_await engine::NextFrame();
    for (const auto body : OtherSync->MyRagdoll->RagdollRigidbodies) {
        if (const auto collider = body->GetComponent<engine::Collider>()) collider->SetEnabled(false);
        body->SetIsKinematic(true);
    }
    engine::Transform& mirror = *OtherSync->ScaleTransform;
    const engine::Vector3 scale = mirror.LocalScale();
    mirror.SetLocalScale(scale.WithX(-std::abs(scale.x)));
}

void GenericRagdollSyncController::EachPhysicsStep() {
    if (!IsSyncing) return;
    for (size_t i = 0; i < MyTransformsList.size() && i < OtherTransformsList.size(); ++i) {
        engine::Transform& other = *OtherTransformsList[i];
        other.SetLocalRotation(MyTransformsList[i]->LocalRotation());
        other.SetLocalPosition(MyTransformsList[i]->LocalPosition());
    }
}

}  // namespace vantric
