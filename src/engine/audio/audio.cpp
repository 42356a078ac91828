/*
 * Static calls that pass on to the AudioSystem, and open it for a sound card or for memory.
 */
#include "engine/audio/audio.h"

#include "engine/audio/internal/audio_system.h"

namespace engine {

void Audio::SetMuted(bool isMuted) {
    GetSystem<AudioSystem>().SetMuted(isMuted);
}

void Audio::OpenSoundCard() {
    try {
        GetSystem<AudioSystem>().Open(Mixer::Output::SoundCard);
    } catch (const Error& error) {
        Log::Warning(Format("Playing without sound: {0}", error.what()));
    }
}

void AudioLoopback::Open() {
    GetSystem<AudioSystem>().Open(Mixer::Output::Loopback);
}

std::vector<float> AudioLoopback::Listen(float seconds) {
    // Half a second makes 22050 samples; a negative time makes an empty mix rather than a huge
    // size.
    std::vector<float> mix(std::max(RoundToInt(seconds * SampleRate), 0));
    GetSystem<AudioSystem>().OpenMixer().Render(mix);
    return mix;
}

std::vector<VoiceSettings> AudioLoopback::VoicesOf(const AudioSource& source) {
    return GetSystem<AudioSystem>().VoicesOf(source);
}

}  // namespace engine
