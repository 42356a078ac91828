/*
 * While enabled, a follower listens to the AudioManager and multiplies each volume it hears by its
 * own scale: 0.5 of a volume of 0.8 sets the source to 0.4.
 */
#include "core/services/audio_volume_followers.h"

#include "core/services/audio_manager.h"

namespace vantric {

ENGINE_DESCRIBE(AudioVolumeFollower)
ENGINE_DESCRIBE(AudioLoopedStandaloneVolume, VolumeScale, ENGINE_OWN(AudioSource))
ENGINE_DESCRIBE(AudioSourceScaleVolumeBySettings, _localVolumeScale, ENGINE_OWN(_audioSource), LocalVolumeScale)

void AudioVolumeFollower::WhenEnabled() {
    const auto audio = AudioManager::Instance();
    audio->OnCurrentVolumeChanged.AddListener(this, &AudioVolumeFollower::ApplyVolume);
    // The listener hears only later events, so the present volume has to be applied here.
    ApplyVolume(audio->CurrentVolume());
}

void AudioVolumeFollower::WhenDisabled() {
    if (const auto audio = AudioManager::Instance()) {
        audio->OnCurrentVolumeChanged.RemoveListener(this, &AudioVolumeFollower::ApplyVolume);
    }
}

void AudioSourceScaleVolumeBySettings::SetLocalVolumeScale(float scale) {
    _localVolumeScale = scale;
    // Applies the new scale now instead of at the next volume event.
    ApplyVolume(AudioManager::Instance()->CurrentVolume());
}

}  // namespace vantric
