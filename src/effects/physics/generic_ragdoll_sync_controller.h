#pragma once

#include "effects/physics/generic_ragdoll.h"

namespace vantric {

/// Makes another ragdoll a kinematic mirror image of this one, bone by bone.
class GenericRagdollSyncController : public engine::Component {
public:
    engine::Ref<GenericRagdoll> MyRagdoll;
    /// Its local scale mirrors this ragdoll.
    engine::Ref<engine::Transform> ScaleTransform;
    /// The copy's controller.
    engine::Ref<GenericRagdollSyncController> OtherSync;
    /// Paired by index.
    std::vector<engine::Ref<engine::Transform>> MyTransformsList;
    std::vector<engine::Ref<engine::Transform>> OtherTransformsList;
    bool IsSyncing = false;

    /// Pairs the bones, whatever the value, and has the copy made kinematic and mirrored a frame later. The lists are
    /// kept, so a second call pairs the same bones again.
    void SetIsSyncing(bool value);

private:
    void EachPhysicsStep() override;
    engine::Routine CRT();

    ENGINE_CLASS(GenericRagdollSyncController, engine::Component)
};

}  // namespace vantric
