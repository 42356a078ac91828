#pragma once

#include <unordered_set>

#include "core/lifecycle/health_entity_controller.h"

namespace vantric {

/// A trigger volume that changes an entity's health when it enters, and again at every tick while it stays.
class HealthChangeOverTime : public engine::Component {
    /// An entity inside the volume.
    struct EntityData {
        engine::Ref<HealthEntityController> Entity;
        /// Seconds until its next tick.
        float CurrentDelay = 0;
    };

    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
    void EachPhysicsStep() override;
    engine::Ref<HealthEntityController> EntityOf(const engine::Collider& collider) const;
    EntityData* FindTracked(engine::Ref<HealthEntityController> entity);
    void Tick(engine::Ref<HealthEntityController> entity);

    int _healthChangePerTick = -1;
    float _delayPerTick = 1;  // seconds
    bool _useLayerMask = false;
    engine::LayerMask _layerMask = engine::LayerMask::Everything;
    /// In order of entry.
    std::vector<EntityData> _tracked;

    ENGINE_CLASS(HealthChangeOverTime, engine::Component)
};

/// A trigger volume that changes an entity's health once: a pickup, or a trap.
class TriggerChangeHealthEffect : public engine::Component {
public:
    engine::SceneEvent<> OnHealthChange;

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    float _healthChange = 1;
    /// The tag is sought on the entity's object, not on the collider's.
    bool _triggerColliderShouldHaveTag = false;
    std::string _tag = "Player";
    bool _canDestroy = false;
    /// Once in all, rather than once for each entity.
    bool _canOnlyBeTriggeredOnce = true;
    bool _isTriggered = false;
    std::unordered_set<engine::Ref<HealthEntityController>> _collidedHealthControllerSet;

    ENGINE_CLASS(TriggerChangeHealthEffect, engine::Component)
};

}  // namespace vantric
