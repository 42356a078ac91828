/*
 * Shows the loaded switch once at the start, then passes later changes to the manager.
 */
#include "core/services/vibration_toggle.h"

#include "core/services/vibration_manager.h"

namespace vantric {

ENGINE_DESCRIBE(VibrationToggle, ENGINE_OWN(Toggle), OnValueChanged)

void VibrationToggle::BeforeFirstFrame() {
    // Set before the listener is added, so that showing the loaded value cannot trigger a save.
    Toggle->SetIsOn(VibrationManager::Instance()->CanUseVibration);
    Toggle->OnValueChanged.AddListener(this, &VibrationToggle::OnValueChanged);
}

void VibrationToggle::OnValueChanged(bool) {
    VibrationManager::Instance()->SetCanUseVibration(Toggle->IsOn());
}

}  // namespace vantric
