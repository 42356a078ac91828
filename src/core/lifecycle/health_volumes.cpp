/*
 * Changes the health of entities that touch a trigger. HealthChangeOverTime acts on entry and then
 * again after each delay, for as long as the entity is tracked; TriggerChangeHealthEffect acts
 * once per entity, or once in all. Both find the entity on the collider's object or above it.
 */
#include "core/lifecycle/health_volumes.h"

#include "core/util/physics_utility_hyp.h"
#include "engine/physics/collider.h"

namespace vantric {

using engine::Ref;

ENGINE_DESCRIBE(HealthChangeOverTime, _healthChangePerTick, _delayPerTick, _useLayerMask, _layerMask)
ENGINE_DESCRIBE(TriggerChangeHealthEffect, OnHealthChange, _healthChange, _triggerColliderShouldHaveTag, _tag,
                _canDestroy, _canOnlyBeTriggeredOnce)

void HealthChangeOverTime::WhenTriggerEntered(engine::Collider& other) {
    const auto entity = EntityOf(other);
    if (!entity) return;
    entity->ChangeHealth(static_cast<float>(_healthChangePerTick));
    // The change may have destroyed or killed the entity, so it is tested again. An entity with
    // several colliders gets a single entry, though each entering collider applies the change
    // above.
    if (entity && entity->IsAlive() && !FindTracked(entity)) _tracked.push_back({entity, _delayPerTick});
}

void HealthChangeOverTime::WhenTriggerExited(engine::Collider& other) {
    const auto entity = EntityOf(other);
    std::erase_if(_tracked, [entity](const EntityData& data) { return data.Entity == entity; });
}

void HealthChangeOverTime::EachPhysicsStep() {
    // By index, since what a tick sets off may change the list.
    for (size_t i = 0; i < _tracked.size(); ++i) {
        EntityData& data = _tracked[i];
        // With a delay of 1 and steps of 0.25, four steps count down to 0 and the fifth ticks.
        if (data.CurrentDelay >= engine::Time::Delta()) {
            data.CurrentDelay -= engine::Time::Delta();
        } else if (data.Entity) {
            Tick(data.Entity);
        }
    }
    // Destroyed entities are dropped only after the loop, so that its index stays right.
    std::erase_if(_tracked, [](const EntityData& data) { return !data.Entity; });
}

void HealthChangeOverTime::Tick(Ref<HealthEntityController> entity) {
    entity->ChangeHealth(static_cast<float>(_healthChangePerTick));
    // Looked up afresh, because listeners to the change may have altered the list and moved or
    // removed the entry. An entity left dead keeps its run-out delay and is tried again at the
    // next step.
    EntityData* data = FindTracked(entity);
    if (data && entity && entity->IsAlive()) data->CurrentDelay = _delayPerTick;
}

Ref<HealthEntityController> HealthChangeOverTime::EntityOf(const engine::Collider& collider) const {
    // The layer is that of the collider's own object, not of the entity above it.
    if (_useLayerMask && !PhysicsUtilityHyp::IsInLayerMask(collider.GetSceneObject(), _layerMask)) return {};
    return collider.GetComponentInParent<HealthEntityController>();
}

HealthChangeOverTime::EntityData* HealthChangeOverTime::FindTracked(Ref<HealthEntityController> entity) {
    const auto found = std::ranges::find(_tracked, entity, &EntityData::Entity);
    // The pointer holds only until the list next changes.
    return found != _tracked.end() ? &*found : nullptr;
}

void TriggerChangeHealthEffect::WhenTriggerEntered(engine::Collider& other) {
    if (_isTriggered && _canOnlyBeTriggeredOnce) return;
    const auto entity = other.GetComponentInParent<HealthEntityController>();
    // The tag is looked for on the entity, not on the collider. A refused entity does not use up
    // the trigger.
    if (!entity || (_triggerColliderShouldHaveTag && !entity->HasTag(_tag))) return;
    // The insert fails for an entity that is in the set already, so coming back has no effect.
    if (!_canOnlyBeTriggeredOnce && !_collidedHealthControllerSet.insert(entity).second) return;

    entity->ChangeHealth(_healthChange);
    OnHealthChange.Invoke();
    _isTriggered = true;
    // This applies in both modes, so with _canDestroy the first accepted entity is also the last.
    if (_canDestroy) engine::Destroy(GetSceneObject());
}

}  // namespace vantric
