#pragma once

#include <map>

#include "core/services/singleton_mono.h"
#include "engine/audio/audio_source.h"

namespace vantric {

class AudioSourcePooledMono;

/// A named player of a short sound at random pitches. Each request gets a source of its own, so sounds overlap.
class AudioSingleEffectPitchBridge : public SingletonMono<AudioSingleEffectPitchBridge> {
public:
    std::string MyID = "ID";
    bool CanPlay = true;
    engine::Ref<engine::AudioClip> Clip;
    bool UseClipList = false;
    std::vector<engine::Ref<engine::AudioClip>> ClipList;
    bool UseVolumeScaleRange = false;
    engine::Vector2 VolumeScaleRange{1, 1};
    engine::Vector2 PitchRange{1, 1};
    /// In real seconds. Requests that come sooner are dropped.
    float MinTimeBetweenClip = 0.1f;
    /// The parent of the sources.
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<AudioSourcePooledMono> AudioSourcePrefab;
    float LastTime = -1;
    std::vector<engine::Ref<AudioSourcePooledMono>> FreeAudioSources;

    /// Asks the player of that ID.
    static void Play(const std::string& id);
    void Play();
    /// At exactly this pitch and volume, however soon after the last.
    void Play(float pitchOffset, float volumeScale);

    void AddToDictionary();
    void PlayDone(engine::Ref<AudioSourcePooledMono> source) { FreeAudioSources.push_back(source); }

private:
    using Registry = std::map<std::string, engine::Ref<AudioSingleEffectPitchBridge>>;

    static void PlayUnregistered(const std::string& id);

    void WhenEnabled() override { AddToDictionary(); }
    void WhenDisabled() override { IDToAudioEffectBridgeDictionary->erase(MyID); }
    /// Logs an error when there is none.
    engine::Ref<engine::AudioClip> PickClip() const;
    engine::Ref<AudioSourcePooledMono> TakeSource();
    void ReportDuplicate(std::string_view otherLine) const;

    static inline engine::PerWorld<Registry> IDToAudioEffectBridgeDictionary;

    ENGINE_CLASS(AudioSingleEffectPitchBridge, engine::Component)
};

/// A source that goes back to its player when its sound is over.
class AudioSourcePooledMono : public engine::Component {
public:
    engine::Ref<engine::AudioSource> Source;

    void Play(engine::Ref<AudioSingleEffectPitchBridge> player, float pitch, engine::Ref<engine::AudioClip> clip,
              float volumeScale);
    void Done();

private:
    engine::Ref<AudioSingleEffectPitchBridge> _effectPitch;

    ENGINE_CLASS(AudioSourcePooledMono, engine::Component)
};

}  // namespace vantric
