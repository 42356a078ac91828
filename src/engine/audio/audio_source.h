#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its clip, and any number of one-shots over it, equally loud wherever it stands. Sound runs on real time,
/// whatever the time scale, and ends when the source is disabled. All of this is the same without a sound card.
class AudioSource : public BuiltInComponent {
public:
    bool PlayOnEnable = false;

    Ref<AudioClip> Clip() const { return _clip; }
    /// Another clip ends the present one; one-shots go on.
    void SetClip(Ref<AudioClip> clip);

    // Volume, pitch and mute also reach what is sounding already, one-shots included.
    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// 2 is an octave up and half as long. At 0 and below the sound stands still.
    void SetPitch(float pitch);
    bool Mute() const { return _isMuted; }
    void SetMute(bool isMuted);
    /// Only the clip loops, never a one-shot.
    bool Loop() const { return _isLooping; }
    void SetLoop(bool isLooping);

    // Both do nothing without a clip, or on a source that is not active and enabled.
    /// Starts the clip from its beginning.
    void Play();
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// Whether the clip or a one-shot has yet to end.
    bool IsPlaying() const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _isMuted = false;
    bool _isLooping = false;

    ENGINE_CLASS(AudioSource, BuiltInComponent)
};

}  // namespace engine
