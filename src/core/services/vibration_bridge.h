#pragma once

#include "core/services/vibration_manager.h"

namespace vantric {

/// Plays a haptic when a life is lost and when a level ends. Its switches are read before its first frame.
class VibrationBridge : public engine::Component {
public:
    /// Not for the last life.
    bool VibrateOnLifeLost = true;
    HapticKind LifeLostHapticType = HapticKind::Warning;
    bool VibrateOnGameOver = true;
    HapticKind GameOverHapticType = HapticKind::Failure;
    bool VibrateOnGameWon = true;
    HapticKind GameWonHapticType = HapticKind::Success;

    void OnLifeLost(int newLives);
    void OnGameWon(int /*levelIndex*/) { _vm->Vibrate(GameWonHapticType); }
    void OnGameOver(int /*currentLevelIndex*/) { _vm->Vibrate(GameOverHapticType); }

private:
    void BeforeFirstFrame() override;

    engine::Ref<VibrationManager> _vm;

    ENGINE_CLASS(VibrationBridge, engine::Component)
};

}  // namespace vantric
