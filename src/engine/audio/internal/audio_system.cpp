/*
 * Keeps a list of sounds for each source and moves them along by real time in the input phase,
 * whether or not a mixer voice carries them. `Start` adds a sound; `EndIf` takes sounds out, gives
 * their voices back and drops a source's entry with its last sound, so `IsPlaying` need only look
 * for an empty list. A sound has a voice only while a mixer is open, which lets the code use
 * `_mixer` unchecked wherever a voice is set.
 */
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
    // Counts in clip time: half a second at pitch 2 moves it by 1, and at pitch 0 it stays put.
    sound.Position += seconds * settings.Pitch;
    // Sending an empty clip this way also keeps `fmod` from a length of 0, which would leave a
    // position that is not a number.
    if (!settings.IsLooping || length == 0) return sound.Position + Clock::Tolerance >= length;
    // Keeps the overshoot: in a loop of 3 seconds, 3.5 becomes 0.5.
    sound.Position = std::fmod(sound.Position, length);
    return false;
}

}  // namespace

VoiceSettings Sound::Settings() const {
    // Volume 0.5 with a scale of 3 makes 1.5, held to a gain of 1. Mute takes away the gain alone,
    // so a muted sound still moves on. `Advance` and the voice both get their pitch here, which
    // keeps them at the same pace.
    return {.Gain = Source->Mute() ? 0 : Limit(Source->Volume() * VolumeScale, 1),
            .Pitch = Limit(Source->Pitch(), HighestPitch),
            .IsLooping = Source->Loop() && !IsOneShot};
}

template <class Condition>
AudioSystem::SoundsBySource::iterator AudioSystem::EndIf(SoundsBySource::iterator own, Ending ending,
                                                         Condition condition) {
    std::erase_if(own->second, [&](Sound& sound) {
        if (!condition(sound)) return false;
        // A sound that rings out keeps sounding on its released voice until it finishes or the
        // mixer needs that voice.
        if (sound.Voice && ending == Ending::Cut) _mixer->Stop(*sound.Voice);
        if (sound.Voice) _mixer->Release(*sound.Voice);
        return true;
    });
    if (own->second.empty()) return _soundsBySource.erase(own);
    return std::next(own);
}

template <class Condition>
void AudioSystem::EndIf(const AudioSource& source, Ending ending, Condition condition) {
    const auto own = _soundsBySource.find(source.GetHandle());
    if (own != _soundsBySource.end()) EndIf(own, ending, condition);
}

std::span<const Sound> AudioSystem::SoundsOf(const AudioSource& source) const {
    const auto own = _soundsBySource.find(source.GetHandle());
    if (own == _soundsBySource.end()) return {};
    return own->second;
}

void AudioSystem::Open(Mixer::Output output) {
    for (auto& [source, sounds] : _soundsBySource) {
        // The voices belong to the mixer about to be replaced and mean nothing to the next one.
        for (Sound& sound : sounds) sound.Voice.reset();
    }
    _mixer.emplace(output);
    // The gain lives in the mixer's own context, so a new mixer has to be told of the mute again.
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
    const auto isOneShot = [](const Sound& other) { return other.IsOneShot; };
    if (sound.IsOneShot && std::ranges::count_if(SoundsOf(*sound.Source), isOneShot) == MostOneShotsOfASource) {
        // Lists run oldest first, so the first one-shot met takes the flag and later ones find it
        // false. It lives outside the lambda, where copies of the predicate share it.
        bool isOldest = true;
        EndIf(*sound.Source, Ending::Cut,
              [&](const Sound& other) { return isOneShot(other) && std::exchange(isOldest, false); });
    }
    // With every voice taken this gives none, and the sound is still kept and timed. It must come
    // before the list takes its copy.
    if (_mixer) sound.Voice = _mixer->Play(sound.Clip, sound.Settings());
    _soundsBySource[sound.Source.GetHandle()].push_back(sound);
}

void AudioSystem::StopClip(const AudioSource& source) {
    EndIf(source, Ending::Cut, [](const Sound& sound) { return !sound.IsOneShot; });
}

void AudioSystem::StopAll(const AudioSource& source) {
    EndIf(source, Ending::Cut, [](const Sound&) { return true; });
}

void AudioSystem::Retune(const AudioSource& source) {
    for (const Sound& sound : SoundsOf(source)) {
        if (sound.Voice) _mixer->Tune(*sound.Voice, sound.Settings());
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return !SoundsOf(source).empty();
}

std::vector<VoiceSettings> AudioSystem::VoicesOf(const AudioSource& source) const {
    std::vector<VoiceSettings> voices;
    for (const Sound& sound : SoundsOf(source)) {
        if (sound.Voice) voices.push_back(_mixer->SettingsOf(*sound.Voice));
    }
    return voices;
}

void AudioSystem::Run(Phase phase) {
    // Advancing in further phases would count the same frame's time again.
    if (phase != Phase::Input) return;
    // The sound card runs a little behind the frames: cutting a sound here would lose its tail.
    const auto isOver = [](Sound& sound) { return Advance(sound, Time::RealDelta()); };
    for (auto own = _soundsBySource.begin(); own != _soundsBySource.end();) own = EndIf(own, Ending::RingOut, isOver);
}

void AudioSystem::WhenApplicationPaused(bool isPaused) {
    if (_mixer) _mixer->SetPaused(isPaused);
}

}  // namespace engine
