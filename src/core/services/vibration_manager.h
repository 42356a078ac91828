#pragma once

#include "core/services/singleton_mono.h"
#include "engine/device/haptics.h"

namespace vantric {

using engine::HapticKind;

/// Holds the player's haptics switch. Every haptic goes through it, and is dropped while the switch is off.
class VibrationManager : public SingletonMono<VibrationManager> {
public:
    static constexpr std::string_view PPKey_CanUseVibration = "PPKey_CanUseVibration";

    bool CanUseVibration = true;

    using SingletonMono::SetInstance;

    void Load();
    void Save() const;
    /// Stores the switch too.
    void SetCanUseVibration(bool value);

    void Vibrate(HapticKind type) const;
    void VibrateWarning() const { Vibrate(HapticKind::Warning); }
    /// Plays the pattern once. `androidPattern` is in milliseconds.
    void VibrateAdvancedHapticPattern(std::string iosJson, std::vector<int64_t> androidPattern,
                                      std::vector<int> androidAmplitudes, HapticKind fallbackOldiOS) const;
    void VibrateContinuous(float intensity, float sharpness, float duration, HapticKind fallbackOldiOS);
    void StopVibrateContinous();

private:
    void WhenCreated() override;

    bool _isVibratingContinuous = false;

    ENGINE_CLASS(VibrationManager, engine::Component)
};

}  // namespace vantric
