#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace engine {

/// An open OpenAL device with a fixed number of voices, each of which plays one clip at a time.
class Mixer {
public:
    enum class Output { SoundCard, Loopback };
    using Voice = ALuint;

    /// Throws when the device cannot be had.
    explicit Mixer(Output output);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Nothing when every voice is taken.
    std::optional<Voice> Play(Ref<AudioClip> clip, VoiceSettings settings);
    void Tune(Voice voice, VoiceSettings settings);
    VoiceSettings SettingsOf(Voice voice) const;
    void Stop(Voice voice);
    /// Gives the voice back. It is used again once it has sounded to its end.
    void Release(Voice voice);

    void SetMasterGain(float gain);
    void SetPaused(bool isPaused);
    /// Only for the loopback.
    void Render(std::span<float> mix);

private:
    ALuint BufferOf(Ref<AudioClip> clip);

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context{nullptr, alcDestroyContext};
    std::vector<Voice> _voices;
    /// In the order of their release.
    std::vector<Voice> _released;
    std::vector<std::pair<Ref<AudioClip>, ALuint>> _buffers;
};

}  // namespace engine
