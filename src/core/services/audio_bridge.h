#pragma once

#include "core/flow/lives_controller.h"
#include "core/services/audio_manager.h"

namespace vantric {

/// Plays a sound for each of the game's events.
class AudioBridge : public engine::Component {
public:
    AudioSFXData SFXGameStart;
    AudioSFXData SFXGameOver;
    AudioSFXData SFXGameWon;
    /// In place of `SFXGameWon`, when no life was lost.
    AudioSFXData SFXGameWonPerfect;
    /// A progress point was passed.
    AudioSFXData SFXDifferenceProgress;
    /// Not for the last life.
    AudioSFXData SFXOnLifeLost;

    void OnGameStart(int /*levelIndex*/) { PlayAudioSFXData(SFXGameStart); }
    void OnGameOver(int /*levelIndex*/) { PlayAudioSFXData(SFXGameOver); }
    void OnGameWon(int levelIndex);
    void OnLifeLost(int currentLives);
    void OnReportDifferenceAchieved() { PlayAudioSFXData(SFXDifferenceProgress); }
    void PlayAudioSFXData(const AudioSFXData& data) { _audioManager->PlayAudioSFXData(data); }

private:
    void BeforeFirstFrame() override;

    engine::Ref<LivesController> _livesManager;
    engine::Ref<AudioManager> _audioManager;

    ENGINE_CLASS(AudioBridge, engine::Component)
};

}  // namespace vantric
