#pragma once

#include "engine/physics/collision.h"
#include "modes/rotaboss/rotaboss_stat_entity_controller.h"

namespace vantric {

/// Something that can be hurt: its "Health" stat takes hits, and an optional "Invulnerability" stat, counting down in
/// seconds, ignores hits for a while after each one.
class KrovelringDamageableEntityController : public engine::Component {
public:
    bool HasHealth() const { return _healthStat && _healthStat->HasValue(); }
    /// Heals follow the same rule as hits.
    void ApplyHealthOffset(float offset);

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;

    engine::Ref<RotaBossStatEntityController> _statEntity;
    std::shared_ptr<RotaBossStatEntityController::Stat> _healthStat;
    std::shared_ptr<RotaBossStatEntityController::Stat> _invulnerabilityStat;
    /// Seconds added by each applied hit.
    float _invulnerabilityTime = 1;

    ENGINE_CLASS(KrovelringDamageableEntityController, engine::Component)
};

/// Hurts what touches it: a damageable entity through its health, any other stat entity through a named stat.
class KrovelringTriggerEnterDamageController : public engine::Component {
public:
    void Apply(engine::Ref<KrovelringDamageableEntityController> entity) const;
    void Apply(engine::Ref<RotaBossStatEntityController> statEntity) const;

private:
    void WhenTriggerEntered(engine::Collider& other) override { Touch(other); }
    void WhenCollisionEntered(const engine::Collision& collision) override { Touch(*collision.Other); }
    void Touch(const engine::Collider& other) const;

    /// Changed on a stat entity that is not a damageable one.
    std::string _statID = "Health";
    float _statOffset = -1;
    engine::LayerMask _damagingLayerMask = engine::LayerMask::Everything;
    bool _canApply = true;

    ENGINE_CLASS(KrovelringTriggerEnterDamageController, engine::Component)
};

}  // namespace vantric
