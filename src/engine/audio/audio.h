#pragma once

#include <vector>

namespace engine {

class AudioSource;

/// How one sound is mixed.
struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    bool IsLooping = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// The world's sound as a whole. It goes nowhere until a device is opened.
class Audio {
public:
    /// Silences every source. Sounds go on unheard.
    static void SetMuted(bool isMuted);

    /// Without a sound card it logs one warning, and play goes on in silence.
    static void OpenSoundCard();
};

/// Mixes into memory in place of a sound card, so that a test can listen.
class AudioLoopback {
public:
    static constexpr int SampleRate = 44100;

    static void Open();
    /// The next stretch of the mix, in mono. The mix advances only here, apart from the frames.
    static std::vector<float> Listen(float seconds);
    /// What the mixer itself reports for each sound of the source, oldest first.
    static std::vector<VoiceSettings> VoicesOf(const AudioSource& source);
};

}  // namespace engine
