/*
 * Listens to the Health stat's two loss events and answers both alike, by setting a flag and then
 * telling the scene. Nothing here resets the flag.
 */
#include "modes/minor/lull_saver_humanoid_controller.h"

namespace vantric {

ENGINE_DESCRIBE(LullSaverHumanoidController, _statEntity, _isDamaged, OnDamaged, IsDamaged)

void LullSaverHumanoidController::BeforeFirstFrame() {
    const auto health = _statEntity->GetStatByID("Health");
    if (!health) return engine::Log::Warning("A humanoid without a Health stat never notices damage.", this);
    health->OnValueReduced.AddListener(this, &LullSaverHumanoidController::OnHealthReduced);
    health->OnAllValueLost.AddListener(this, &LullSaverHumanoidController::OnHealthReduced);
}

void LullSaverHumanoidController::OnHealthReduced() {
    // Set before the event, so a listener asking IsDamaged gets true.
    _isDamaged = true;
    OnDamaged.Invoke();
}

}  // namespace vantric
