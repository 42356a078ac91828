#pragma once

#include "core/services/vibration_manager.h"

namespace vantric {

/// A haptic under a name.
struct VibrationData {
    std::string ID = "id";
    HapticKind HapticType = HapticKind::LightImpact;

    ENGINE_STRUCT(VibrationData)
};

/// Plays haptics by name or by kind, if need be no faster than a limit.
class VibrationEmitController : public SingletonMono<VibrationEmitController> {
public:
    bool UseGlobalTimeLimitBetweenVibrations = false;
    /// In scaled seconds.
    float GlobalTimeLimitBetweenVibrations = 0.1f;
    std::vector<VibrationData> VibrationDataList;

    /// An unknown ID plays nothing, but uses up the interval.
    static void Vibrate(const std::string& id);
    static void Vibrate(HapticKind kind);

    /// Whether the limit allows a haptic now. A yes starts the next interval.
    bool CanVibrate();

private:
    float _lastVibrationTime = -1;

    ENGINE_CLASS(VibrationEmitController, engine::Component)
};

/// Lets a scene's events ask the VibrationEmitController for a haptic.
class VibrationEmitInvoker : public engine::Component {
public:
    std::string ID = "ID";
    bool UseID = true;
    HapticKind HapticType = HapticKind::LightImpact;

    void Vibrate() const { UseID ? Vibrate(ID) : Vibrate(HapticType); }
    void Vibrate(const std::string& id) const { VibrationEmitController::Vibrate(id); }
    void Vibrate(HapticKind kind) const { VibrationEmitController::Vibrate(kind); }

    ENGINE_CLASS(VibrationEmitInvoker, engine::Component)
};

}  // namespace vantric
