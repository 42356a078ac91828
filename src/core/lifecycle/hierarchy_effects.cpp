#include "core/lifecycle/hierarchy_effects.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

ENGINE_DESCRIBE(ParentEffect, ParentToBe, ChildToBe, Execute)
ENGINE_DESCRIBE(UnparentEffect, ENGINE_OWN(TransformToUnparent), Execute)
ENGINE_DESCRIBE(ChangeHierarchy::TransformPair, Parent, Child)
ENGINE_DESCRIBE(ChangeHierarchy, TransformPairList, Execute)
ENGINE_DESCRIBE(CastAndParentEffect, Mask, Distance, ENGINE_OWN(TransformToParent), ENGINE_OWN(TransformToCast),
                CastOnEnable, CastDirection, Cast)

void UnparentEffect::Execute() {
    if (!TransformToUnparent) TransformToUnparent = GetTransform();
    TransformToUnparent->SetParent(nullptr);
}

void ChangeHierarchy::Execute() {
    for (const TransformPair& pair : TransformPairList) pair.Child->SetParent(pair.Parent);
}

void CastAndParentEffect::Cast() {
    const auto hit = engine::Physics::Raycast({TransformToCast->Position(), CastDirection}, Distance, Mask);
    if (!hit) return;
    const auto body = hit->Collider->AttachedBody();
    TransformToParent->SetParent(body ? body->GetTransform() : hit->Collider->GetTransform());
}

void CastAndParentEffect::WhenEnabled() {
    if (CastOnEnable) Cast();
}

}  // namespace vantric
