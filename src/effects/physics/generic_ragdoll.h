#pragma once

#include "core/events/value_events.h"
#include "effects/animation/simple_animation_controller.h"
#include "engine/physics/collision.h"

namespace vantric {

/// A body and the mass that it had when it was recorded.
struct RigidbodyMassData {
    engine::Ref<engine::Rigidbody> RB;
    float Mass = 0;

    ENGINE_STRUCT(RigidbodyMassData)
};

/// Turns an animated character into a ragdoll, once.
class GenericRagdoll : public engine::Component {
public:
    /// The root of the bones. It may stay inactive until death.
    engine::Ref<engine::SceneObject> RagdollRootObject;
    std::vector<engine::Ref<engine::Rigidbody>> RagdollRigidbodies;
    bool SetToKinematicOnEnable = true;
    bool ChangePhysicsLayerOnDie = false;
    std::string PhysicsLayerName = "NonPlayer";
    /// Else only the bones change layer.
    bool ChangeLayerOfAllSubobjects = false;

    // What the living character has and the dead one loses. Each is optional.
    engine::Ref<engine::Rigidbody> MyRigidbody;
    engine::Ref<SimpleAnimationController> AC;
    engine::Ref<engine::Collider> MainCollider;

    float RigidbodyMassScale = 1;
    float TotalRigidbodyMass = 0;
    std::vector<RigidbodyMassData> RigidbodyMassDataList;
    Vector3Event OnDiePosition;

    void Die();
    void SetRagdollKinematic(bool value);

    // Authoring aids.
    void CacheRagdollColliders();
    void CacheRigidbodiesMass();
    void ApplyRigidbodyMassScale();
    void SumRigidbodyMass();

private:
    void WhenEnabled() override;
    void RemoveOwnBody();
    void ChangeLayer();

    bool _isDead = false;

    ENGINE_CLASS(GenericRagdoll, engine::Component)
};

}  // namespace vantric
