/*
 * At its first frame the bridge subscribes to the game's events, and from then on its handlers
 * pass the matching sound to the AudioManager.
 */
#include "core/services/audio_bridge.h"

#include "core/flow/gameplay_manager.h"
#include "core/progression/progress_controller.h"

namespace vantric {

ENGINE_DESCRIBE(AudioBridge, SFXGameStart, SFXGameOver, SFXGameWon, SFXGameWonPerfect, SFXDifferenceProgress,
                SFXOnLifeLost, OnGameStart, OnGameOver, OnGameWon, OnLifeLost, OnReportDifferenceAchieved,
                PlayAudioSFXData)

void AudioBridge::BeforeFirstFrame() {
    _livesManager = LivesController::Instance();
    _audioManager = AudioManager::Instance();

    const auto game = GameplayManager::Instance();
    game->OnGameStart.AddListener(this, &AudioBridge::OnGameStart);
    game->OnGameOver.AddListener(this, &AudioBridge::OnGameOver);
    game->OnGameWon.AddListener(this, &AudioBridge::OnGameWon);
    // Progress and lives are optional in a scene, and their listeners are left out when the
    // controller is absent. The GameplayManager is used unchecked, so it must exist by now.
    if (const auto progress = ProgressController::Instance()) {
        progress->OnReportProgressPointPassed.AddListener(this, &AudioBridge::OnReportDifferenceAchieved);
    }
    if (_livesManager) _livesManager->OnLifeLost.AddListener(this, &AudioBridge::OnLifeLost);
}

void AudioBridge::OnGameWon(int) {
    // Without a lives controller a win counts as an ordinary one.
    const bool isPerfect = _livesManager && _livesManager->HasAllLives();
    PlayAudioSFXData(isPerfect ? SFXGameWonPerfect : SFXGameWon);
}

void AudioBridge::OnLifeLost(int currentLives) {
    // Going from 2 lives to 1 plays the sound; going from 1 to 0 does not.
    if (currentLives > 0) PlayAudioSFXData(SFXOnLifeLost);
}

}  // namespace vantric
