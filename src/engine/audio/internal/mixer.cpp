/*
 * Plays clips on a fixed set of OpenAL sources, either to the sound card or into memory through
 * the loopback device. `Play` takes a voice out of `_released` and `Release` puts it back, so a
 * voice has one holder at a time. Samples are uploaded on a clip's first playing and shared by
 * later ones. The AL calls act on the current context, which the constructor sets before it makes
 * any source.
 */
#include "engine/audio/internal/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int VoiceCount = 64;

// clang-format off
constexpr ALCint SoundCardAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// One channel of floats, which is the layout that `Render` relies on.
constexpr ALCint LoopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY, AudioLoopback::SampleRate, 0};
// clang-format on

/// Sound drivers print pages of complaints about a missing card, which are kept out of the log.
ALCdevice* OpenSoundCardQuietly() {
    // Keeps a second descriptor for the real error stream, so that it can be put back once the
    // device has been tried.
    const int log = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(log, STDERR_FILENO);
    close(nowhere);
    close(log);
    return device;
}

ALint StateOf(Mixer::Voice voice) {
    // Stands if the query fails, so such a voice counts as idle.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

bool IsIdle(Mixer::Voice voice) {
    const ALint state = StateOf(voice);
    return state == AL_INITIAL || state == AL_STOPPED;
}

}  // namespace

Mixer::Mixer(Output output) : _voices(VoiceCount) {
    const bool isLoopback = output == Output::Loopback;
    _device.reset(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSoundCardQuietly());
    if (!_device) throw Error("there is no sound card");
    _context.reset(alcCreateContext(_device.get(), isLoopback ? LoopbackAttributes : SoundCardAttributes));
    // When this throws, the destructor does not run, but the members already set still close the
    // context and the device.
    if (!_context || !alcMakeContextCurrent(_context.get())) throw Error("the sound card cannot be used");
    alGenSources(VoiceCount, _voices.data());
    _released = _voices;
}

Mixer::~Mixer() {
    // Sources go first, because OpenAL refuses to delete a buffer that a source still uses. The
    // context must also stop being current before `_context` destroys it, which happens after this
    // body and before `_device` closes.
    alDeleteSources(VoiceCount, _voices.data());
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

std::optional<Mixer::Voice> Mixer::Play(Ref<AudioClip> clip, VoiceSettings settings) {
    if (_released.empty()) return std::nullopt;
    // Prefers a voice that has finished. If all the released ones still ring out, the one released
    // longest ago is cut short: with 5 sounding and 9 stopped, 9 is taken, but with both sounding,
    // 5 is.
    const auto idle = std::ranges::find_if(_released, IsIdle);
    const auto chosen = idle != _released.end() ? idle : _released.begin();
    const Voice voice = *chosen;
    _released.erase(chosen);

    // OpenAL accepts another buffer only on a source that is not playing or paused.
    Stop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // Comes before the start, so that not even the first samples sound with the settings of the
    // voice's previous clip.
    Tune(voice, settings);
    alSourcePlay(voice);
    return voice;
}

void Mixer::Tune(Voice voice, VoiceSettings settings) {
    alSourcef(voice, AL_GAIN, settings.Gain);
    alSourcef(voice, AL_PITCH, settings.Pitch);
    alSourcei(voice, AL_LOOPING, settings.IsLooping);
}

VoiceSettings Mixer::SettingsOf(Voice voice) const {
    VoiceSettings settings;
    ALint isLooping = AL_FALSE;
    alGetSourcef(voice, AL_GAIN, &settings.Gain);
    alGetSourcef(voice, AL_PITCH, &settings.Pitch);
    alGetSourcei(voice, AL_LOOPING, &isLooping);
    settings.IsLooping = isLooping == AL_TRUE;
    return settings;
}

void Mixer::Stop(Voice voice) {
    alSourceStop(voice);
}

void Mixer::Release(Voice voice) {
    // Must happen once for each `Play`: a voice listed twice could be handed to two sounds.
    _released.push_back(voice);
}

void Mixer::SetMasterGain(float gain) {
    alListenerf(AL_GAIN, gain);
}

void Mixer::SetPaused(bool isPaused) {
    // Goes through all voices, as released ones may still be ringing out. On resuming, only paused
    // ones are played, since `alSourcePlay` would start a finished one over again.
    for (const Voice voice : _voices) {
        if (isPaused) {
            alSourcePause(voice);
        } else if (StateOf(voice) == AL_PAUSED) {
            alSourcePlay(voice);
        }
    }
}

void Mixer::Render(std::span<float> mix) {
    // The call counts frames, not floats; with one channel the two are the same.
    alcRenderSamplesSOFT(_device.get(), mix.data(), static_cast<ALCsizei>(mix.size()));
}

ALuint Mixer::BufferOf(Ref<AudioClip> clip) {
    for (const auto& [loaded, buffer] : _buffers) {
        if (loaded == clip) return buffer;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples().data(),
                 static_cast<ALsizei>(clip->Samples().size_bytes()), clip->SampleRate());
    _buffers.emplace_back(clip, buffer);
    return buffer;
}

}  // namespace engine
