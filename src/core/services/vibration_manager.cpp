/*
 * Gates haptics behind a stored switch, which is loaded on creation, checked before the engine is
 * asked to start a haptic, and written back when it is set through SetCanUseVibration.
 */
#include "core/services/vibration_manager.h"

#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {

ENGINE_DESCRIBE(VibrationManager, Instance, CanUseVibration, Load, Save, Vibrate, VibrateWarning,
                VibrateAdvancedHapticPattern, VibrateContinuous, StopVibrateContinous)

void VibrationManager::WhenCreated() {
    BecomeInstance();
    Load();
}

void VibrationManager::Load() {
    // A missing key reads as 1, so haptics start switched on. Any result other than 1 counts as
    // off.
    CanUseVibration = ReadStoredInt(PPKey_CanUseVibration, 1) == 1;
}

void VibrationManager::Save() const {
    engine::Store::SetInt(PPKey_CanUseVibration, CanUseVibration ? 1 : 0);
}

void VibrationManager::SetCanUseVibration(bool value) {
    CanUseVibration = value;
    // Saved at once, so the choice does not depend on a later Save call. Assigning CanUseVibration
    // directly stores nothing by itself.
    Save();
}

void VibrationManager::Vibrate(HapticKind type) const {
    if (CanUseVibration) engine::Haptics::Play(type);
}

void VibrationManager::VibrateAdvancedHapticPattern(std::string iosJson, std::vector<int64_t> androidPattern,
                                                    std::vector<int> androidAmplitudes,
                                                    HapticKind fallbackOldiOS) const {
    if (!CanUseVibration) return;
    engine::Haptics::PlayPattern({std::move(iosJson), std::move(androidPattern), std::move(androidAmplitudes)},
                                 fallbackOldiOS);
}

void VibrationManager::VibrateContinuous(float intensity, float sharpness, float duration, HapticKind fallbackOldiOS) {
    if (!CanUseVibration) return;
    // Remembered so that StopVibrateContinous reaches the engine only after a start. The flag does
    // not follow the duration: it stays set once that has run out, until a stop clears it.
    _isVibratingContinuous = true;
    engine::Haptics::StartContinuous(intensity, sharpness, duration, fallbackOldiOS);
}

void VibrationManager::StopVibrateContinous() {
    if (!CanUseVibration || !_isVibratingContinuous) return;
    _isVibratingContinuous = false;
    engine::Haptics::StopContinuous();
}

}  // namespace vantric
