/*
 * Turns touches into stat changes. A touching collider is filtered by layer, then its parents are
 * searched: a damageable entity takes the offset through ApplyHealthOffset, which respects
 * invulnerability, while any other stat entity has the named stat changed directly. The damageable
 * entity looks up its stats once, before the first frame, and drops offsets as long as it has no
 * Health stat.
 */
#include "modes/minor/krovelring_damage.h"

#include "core/util/physics_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(KrovelringDamageableEntityController, _statEntity, _invulnerabilityTime, HasHealth, ApplyHealthOffset)
ENGINE_DESCRIBE(KrovelringTriggerEnterDamageController, _statID, _statOffset, _damagingLayerMask, _canApply,
                ENGINE_OVERLOAD(Apply, engine::Ref<KrovelringDamageableEntityController>),
                ENGINE_OVERLOAD(Apply, engine::Ref<RotaBossStatEntityController>))

void KrovelringDamageableEntityController::BeforeFirstFrame() {
    _healthStat = _statEntity->GetStatByID("Health");
    _invulnerabilityStat = _statEntity->GetStatByID("Invulnerability");
    if (!_healthStat) engine::Log::Warning("A damageable entity without a Health stat ignores every hit.", this);
}

void KrovelringDamageableEntityController::EachFrame() {
    if (_invulnerabilityStat) _invulnerabilityStat->OffsetCurrentValue(-engine::Time::Delta());
}

void KrovelringDamageableEntityController::ApplyHealthOffset(float offset) {
    if (!_healthStat) return;
    if (!_invulnerabilityStat) return _healthStat->OffsetCurrentValue(offset);
    // Only exactly 0 lets an offset through. With a time of 1, the first of two hits in the same
    // frame raises the stat and shuts out the second.
    if (_invulnerabilityStat->CurrentValue() != 0) return;
    _healthStat->OffsetCurrentValue(offset);
    _invulnerabilityStat->OffsetCurrentValue(_invulnerabilityTime);
}

void KrovelringTriggerEnterDamageController::Touch(const engine::Collider& other) const {
    if (!PhysicsUtilityHyp::IsInLayerMask(other.GetSceneObject(), _damagingLayerMask)) return;
    // Asked first, since an object with both components would otherwise lose health directly and
    // bypass its invulnerability.
    if (const auto entity = other.GetComponentInParent<KrovelringDamageableEntityController>()) return Apply(entity);
    if (const auto statEntity = other.GetComponentInParent<RotaBossStatEntityController>()) Apply(statEntity);
}

void KrovelringTriggerEnterDamageController::Apply(engine::Ref<KrovelringDamageableEntityController> entity) const {
    if (_canApply) entity->ApplyHealthOffset(_statOffset);
}

void KrovelringTriggerEnterDamageController::Apply(engine::Ref<RotaBossStatEntityController> statEntity) const {
    if (!_canApply) return;
    if (const auto stat = statEntity->GetStatByID(_statID)) stat->OffsetCurrentValue(_statOffset);
}

}  // namespace vantric
