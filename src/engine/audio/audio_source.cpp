/*
 * Holds what a source plays and how, and leaves the playing itself to `AudioSystem`, which reads
 * volume, pitch, mute and loop back through the getters. A setter therefore stores its value first
 * and calls `Retune` second. Enabling starts the clip if `PlayOnEnable` is set; disabling ends the
 * clip and the one-shots.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/internal/audio_system.h"

namespace engine {

ENGINE_DESCRIBE(AudioSource, PlayOnEnable, ENGINE_STORED(Clip, _clip), ENGINE_STORED(Volume, _volume),
                ENGINE_STORED(Pitch, _pitch), ENGINE_STORED(Mute, _isMuted), ENGINE_STORED(Loop, _isLooping), Play,
                ENGINE_OVERLOAD(PlayOneShot, Ref<AudioClip>), ENGINE_OVERLOAD(PlayOneShot, Ref<AudioClip>, float), Stop,
                IsPlaying)

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // `std::exchange` stores the new clip and yields the old one, so setting the same clip again
    // interrupts nothing. A new clip waits for `Play`.
    if (std::exchange(_clip, clip) != clip) GetSystem<AudioSystem>().StopClip(*this);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    GetSystem<AudioSystem>().Retune(*this);
}

void AudioSource::SetPitch(float pitch) {
    // Kept as given; `Sound::Settings` limits it on the way to a voice.
    _pitch = pitch;
    GetSystem<AudioSystem>().Retune(*this);
}

void AudioSource::SetMute(bool isMuted) {
    _isMuted = isMuted;
    GetSystem<AudioSystem>().Retune(*this);
}

void AudioSource::SetLoop(bool isLooping) {
    _isLooping = isLooping;
    GetSystem<AudioSystem>().Retune(*this);
}

void AudioSource::Play() {
    GetSystem<AudioSystem>().StopClip(*this);
    GetSystem<AudioSystem>().Start({.Source = this, .Clip = _clip});
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    GetSystem<AudioSystem>().Start({.Source = this, .Clip = clip, .IsOneShot = true, .VolumeScale = volumeScale});
}

void AudioSource::Stop() {
    GetSystem<AudioSystem>().StopAll(*this);
}

bool AudioSource::IsPlaying() const {
    return GetSystem<AudioSystem>().IsPlaying(*this);
}

void AudioSource::WhenEnabled() {
    if (PlayOnEnable) Play();
}

void AudioSource::WhenDisabled() {
    Stop();
}

}  // namespace engine
