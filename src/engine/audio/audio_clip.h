#pragma once

#include <span>

#include "engine/scene/asset.h"

namespace engine {

/// A sound, from a .wav file: mono or stereo, with whole samples of 8 to 32 bits or float ones.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    /// Stereo samples alternate, left first. Throws for a channel count or a rate that cannot be played.
    AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);

    /// In seconds, at pitch 1.
    float Length() const;
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::span<const int16_t> Samples() const { return _samples; }

private:
    std::vector<int16_t> _samples;
    int _channels = 1;
    int _sampleRate = 44100;

    ENGINE_CLASS(AudioClip, Asset)
};

}  // namespace engine
