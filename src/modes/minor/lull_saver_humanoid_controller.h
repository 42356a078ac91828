#pragma once

#include "modes/rotaboss/rotaboss_stat_entity_controller.h"

namespace vantric {

/// A humanoid that notices each loss of health and tells the scene.
class LullSaverHumanoidController : public engine::Component {
public:
    /// Every reduction and every depletion of its health.
    engine::SceneEvent<> OnDamaged;

    bool IsDamaged() const { return _isDamaged; }

private:
    void BeforeFirstFrame() override;
    void OnHealthReduced();

    engine::Ref<RotaBossStatEntityController> _statEntity;
    bool _isDamaged = false;

    ENGINE_CLASS(LullSaverHumanoidController, engine::Component)
};

}  // namespace vantric
