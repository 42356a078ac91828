/*
 * Turns game events into haptics by registering listeners once, before the first frame.
 */
#include "core/services/vibration_bridge.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/lives_controller.h"

namespace vantric {

ENGINE_DESCRIBE(VibrationBridge, VibrateOnLifeLost, LifeLostHapticType, VibrateOnGameOver, GameOverHapticType,
                VibrateOnGameWon, GameWonHapticType, OnLifeLost, OnGameWon, OnGameOver)

void VibrationBridge::BeforeFirstFrame() {
    // Fetched before the listeners are added, because the handlers use it without a null check.
    _vm = VibrationManager::Instance();
    const auto lives = LivesController::Instance();
    // Without a LivesController the other two events still work.
    if (VibrateOnLifeLost && lives) lives->OnLifeLost.AddListener(this, &VibrationBridge::OnLifeLost);
    if (VibrateOnGameOver) GameplayManager::Instance()->OnGameOver.AddListener(this, &VibrationBridge::OnGameOver);
    if (VibrateOnGameWon) GameplayManager::Instance()->OnGameWon.AddListener(this, &VibrationBridge::OnGameWon);
}

void VibrationBridge::OnLifeLost(int newLives) {
    // With 1 life left it vibrates; at 0 it stays silent.
    if (newLives > 0) _vm->Vibrate(LifeLostHapticType);
}

}  // namespace vantric
