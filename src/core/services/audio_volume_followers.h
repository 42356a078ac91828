#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace vantric {

/// The base of components that hear the AudioManager's effective volume while they are enabled.
class AudioVolumeFollower : public engine::Component {
protected:
    virtual void ApplyVolume(float effectiveVolume) = 0;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    ENGINE_CLASS(AudioVolumeFollower, engine::Component)
};

/// Keeps a source at a fixed share of the player's volume.
class AudioLoopedStandaloneVolume : public AudioVolumeFollower {
public:
    float VolumeScale = 1;
    engine::Ref<engine::AudioSource> AudioSource;

private:
    void ApplyVolume(float effectiveVolume) override { AudioSource->SetVolume(VolumeScale * effectiveVolume); }

    ENGINE_CLASS(AudioLoopedStandaloneVolume, AudioVolumeFollower)
};

/// Keeps a source at a share of the player's volume that fades can change.
class AudioSourceScaleVolumeBySettings : public AudioVolumeFollower {
public:
    float LocalVolumeScale() const { return _localVolumeScale; }
    void SetLocalVolumeScale(float scale);

private:
    void ApplyVolume(float effectiveVolume) override { _audioSource->SetVolume(_localVolumeScale * effectiveVolume); }

    float _localVolumeScale = 1;
    engine::Ref<engine::AudioSource> _audioSource;

    ENGINE_CLASS(AudioSourceScaleVolumeBySettings, AudioVolumeFollower)
};

}  // namespace vantric
