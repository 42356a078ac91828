/*
 * Filters haptic requests through one shared time limit and hands those that pass to the
 * VibrationManager, which still applies the player's switch.
 */
#include "core/services/vibration_emit_controller.h"

namespace vantric {

ENGINE_DESCRIBE(VibrationData, ID, HapticType)
ENGINE_DESCRIBE(VibrationEmitController, Instance, UseGlobalTimeLimitBetweenVibrations,
                GlobalTimeLimitBetweenVibrations, VibrationDataList, ENGINE_STATIC_OVERLOAD(Vibrate, std::string),
                ENGINE_STATIC_OVERLOAD(Vibrate, HapticKind), CanVibrate)
ENGINE_DESCRIBE(VibrationEmitInvoker, ID, UseID, HapticType, ENGINE_OVERLOAD(Vibrate),
                ENGINE_OVERLOAD(Vibrate, std::string), ENGINE_OVERLOAD(Vibrate, HapticKind))

void VibrationEmitController::Vibrate(const std::string& id) {
    VibrationEmitController& controller = *Instance();
    if (!controller.CanVibrate()) return;
    // The first entry with the ID wins, so a later duplicate is not played.
    const auto entry = std::ranges::find(controller.VibrationDataList, id, &VibrationData::ID);
    if (entry != controller.VibrationDataList.end()) VibrationManager::Instance()->Vibrate(entry->HapticType);
}

void VibrationEmitController::Vibrate(HapticKind kind) {
    if (Instance()->CanVibrate()) VibrationManager::Instance()->Vibrate(kind);
}

bool VibrationEmitController::CanVibrate() {
    if (!UseGlobalTimeLimitBetweenVibrations) return true;
    const float now = engine::Time::Now();
    // With a limit of 0.1 and a last pass at 2.0, a call at 2.05 is refused since 2.0 > 1.95,
    // while one at 2.25 passes. A refused call leaves the stored time alone, so repeated requests
    // cannot prolong the wait.
    if (_lastVibrationTime > now - GlobalTimeLimitBetweenVibrations) return false;
    _lastVibrationTime = now;
    return true;
}

}  // namespace vantric
