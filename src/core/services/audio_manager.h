#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"
#include "engine/audio/audio_source.h"

namespace vantric {

/// A sound effect that plays through the AudioManager.
struct AudioSFXData {
    /// Without one, nothing plays.
    engine::Ref<engine::AudioClip> Clip;
    /// Scales the volume; -1 leaves it.
    float OverrideVolume = -1;

    void Play() const;

    ENGINE_STRUCT(AudioSFXData)
};

/// Owns the player's volume and sound switch, and plays one-shot effects. The volume reaches its own two sources and
/// those that follow it; the switch silences every source in the game.
class AudioManager : public SingletonMono<AudioManager> {
public:
    static constexpr std::string_view PPKey_Volume = "PPKey_Volume";
    static constexpr std::string_view PPKey_IsUnmuted = "PPKey_IsUnmuted";
    static constexpr float DEFAULT_VOLUME = 0.5f;
    static constexpr int DEFAULT_ISUNMUTED = 1;

    // A scene may leave out one that it has no use for.
    engine::Ref<engine::AudioSource> AudioSourceMusic;
    engine::Ref<engine::AudioSource> AudioSourceEffects;
    /// Carries the effective volume.
    SafeEvent<float> OnCurrentVolumeChanged;

    /// The effective volume: 0 while muted.
    float CurrentVolume() const { return _isUnmuted ? _currentVolume : 0; }
    /// The volume that the player chose, also while muted.
    float CurrentVolumeScale() const { return _currentVolume; }
    bool IsUnmuted() const { return _isUnmuted; }

    /// Stores the switch and applies it.
    void SetIsUnmuted(bool value);
    /// What writing the property `IsUnmuted` does: it neither stores nor applies.
    void SetIsUnmutedFlag(bool value) { _isUnmuted = value; }
    void ChangeVolume(float newValue);
    void RefreshVolume();
    void LoadVolume();
    void SaveVolume();

    /// A `volumeScale` of 0 or less counts as 1.
    void PlaySoundEffect(engine::Ref<engine::AudioClip> clip, float volumeScale);
    void PlayAudioSFXData(const AudioSFXData& data);

private:
    void WhenCreated() override;

    float _currentVolume = 1;
    float _lastSavedVolume = 0;
    bool _isUnmuted = true;

    ENGINE_CLASS(AudioManager, engine::Component)
};

}  // namespace vantric
