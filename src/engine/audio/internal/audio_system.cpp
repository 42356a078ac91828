#include "engine/audio/internal/audio_system.h"

#include "engine/scene/internal/clock.h"

namespace engine {
namespace {

constexpr float HighestPitch = 10;
/// A source's further one-shots each end its oldest, so that it cannot take every voice.
constexpr int MostOneShotsOfASource = 16;

/// Into 0..highest; what is not a number counts as 0.
float Limit(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

/// Answers whether the sound has reached its end.
bool Advance(Sound& sound, float seconds) {
    if (!sound.Clip) return true;
    const VoiceSettings settings = sound.Settings();
    const double length = sound.Clip->Length();
    sound.Position += seconds * settings.Pitch;
    if (!settings.IsLooping || length == 0) return sound.Position + Clock::Tolerance >= length;
    sound.Position = std::fmod(sound.Position, length);
    return false;
}

}  // namespace

VoiceSettings Sound::Settings() const {
    return {.Gain = Source->Mute() ? 0 : Limit(Source->Volume() * VolumeScale, 1),
            .Pitch = Limit(Source->Pitch(), HighestPitch),
            .IsLooping = Source->Loop() && !IsOneShot};
}

template <class Condition>
void AudioSystem::EndIf(Ending ending, Condition condition) {
    std::erase_if(_sounds, [&](Sound& sound) {
        if (!condition(sound)) return false;
        if (sound.Voice && ending == Ending::Cut) _mixer->Stop(*sound.Voice);
        if (sound.Voice) _mixer->Release(*sound.Voice);
        const auto counted = _soundCounts.find(sound.Source.GetHandle());
        if (--counted->second == 0) _soundCounts.erase(counted);
        return true;
    });
}

void AudioSystem::Open(Mixer::Output output) {
    for (Sound& sound : _sounds) sound.Voice.reset();
    _mixer.emplace(output);
    ApplyMasterGain();
}

Mixer& AudioSystem::OpenMixer() {
    if (!_mixer) throw Error("no sound device is open");
    return *_mixer;
}

void AudioSystem::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    ApplyMasterGain();
}

void AudioSystem::ApplyMasterGain() {
    if (_mixer) _mixer->SetMasterGain(_isMuted ? 0 : 1);
}

void AudioSystem::Start(Sound sound) {
    if (!sound.Clip || !sound.Source->IsActiveAndEnabled()) return;
    const auto isSibling = [&](const Sound& other) { return other.IsOneShot && other.Source == sound.Source; };
    if (sound.IsOneShot && HasSounds(*sound.Source) &&
        std::ranges::count_if(_sounds, isSibling) == MostOneShotsOfASource) {
        bool isOldest = true;
        EndIf(Ending::Cut, [&](const Sound& other) { return isSibling(other) && std::exchange(isOldest, false); });
    }
    if (_mixer) sound.Voice = _mixer->Play(sound.Clip, sound.Settings());
    _sounds.push_back(sound);
    ++_soundCounts[sound.Source.GetHandle()];
}

void AudioSystem::StopClip(const AudioSource& source) {
    if (!HasSounds(source)) return;
    EndIf(Ending::Cut, [&](const Sound& sound) { return sound.IsOf(source) && !sound.IsOneShot; });
}

void AudioSystem::StopAll(const AudioSource& source) {
    if (!HasSounds(source)) return;
    EndIf(Ending::Cut, [&](const Sound& sound) { return sound.IsOf(source); });
}

void AudioSystem::Retune(const AudioSource& source) {
    if (!HasSounds(source)) return;
    for (const Sound& sound : _sounds) {
        if (sound.Voice && sound.IsOf(source)) _mixer->Tune(*sound.Voice, sound.Settings());
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return HasSounds(source);
}

std::vector<VoiceSettings> AudioSystem::VoicesOf(const AudioSource& source) const {
    std::vector<VoiceSettings> voices;
    for (const Sound& sound : _sounds) {
        if (sound.Voice && sound.IsOf(source)) voices.push_back(_mixer->SettingsOf(*sound.Voice));
    }
    return voices;
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Input) return;
    // The sound card runs a little behind the frames: cutting a sound here would lose its tail.
    EndIf(Ending::RingOut, [](Sound& sound) { return Advance(sound, Time::RealDelta()); });
}

void AudioSystem::WhenApplicationPaused(bool isPaused) {
    if (_mixer) _mixer->SetPaused(isPaused);
}

}  // namespace engine
