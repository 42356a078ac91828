/*
 * Reads a WAVE file into 16-bit samples and holds them. ImportWave finds the format and data
 * chunks, SampleFormat works out how a sample is stored and refuses forms that it cannot decode,
 * and the AudioClip constructor checks the channels and rate that the file gave.
 */
#include "engine/audio/audio_clip.h"

#include <bit>

namespace engine {
namespace {

constexpr int HighestSampleRate = 768'000;

enum class Encoding { Whole = 1, Float = 3, Extensible = 0xFFFE };

uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
    if (offset + size > bytes.size()) throw Error("the sound is cut short");
    uint32_t number = 0;
    // The cast to an unsigned byte keeps high bytes from spreading their sign. The bytes 0x44 0xAC
    // make 0xAC44, which is 44100. `size` may be 4 at most.
    for (size_t i = 0; i < size; ++i) number |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
    return number;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    constexpr size_t fileHeader = 12;
    constexpr size_t chunkHeader = 8;
    for (size_t offset = fileHeader; offset + chunkHeader <= file.size();) {
        const size_t size = LittleEndian(file, offset + name.size(), 4);
        // substr stops at the file's end, so a chunk that claims more than is there comes out
        // short, which the next line catches.
        const std::string_view body = file.substr(offset + chunkHeader, size);
        if (body.size() < size) throw Error("the sound is cut short");
        if (file.substr(offset).starts_with(name)) return body;
        // Chunks start at even offsets: one of 5 bytes has a pad byte after it, so the next header
        // lies 14 bytes on.
        offset += chunkHeader + size + size % 2;
    }
    throw Error(Format("the sound has no {0} chunk", Quoted(name)));
}

/// What the "fmt " chunk says of the samples.
struct SampleFormat {
    explicit SampleFormat(std::string_view chunk)
        : Kind(static_cast<Encoding>(LittleEndian(chunk, 0, 2))),
          Channels(static_cast<int>(LittleEndian(chunk, 2, 2))),
          Rate(static_cast<int>(LittleEndian(chunk, 4, 4))),
          Bits(LittleEndian(chunk, 14, 2)) {
        // An extensible header keeps the real encoding in the first two bytes of its sub-format.
        if (Kind == Encoding::Extensible) Kind = static_cast<Encoding>(LittleEndian(chunk, 24, 2));
        const bool isWhole = Kind == Encoding::Whole && Bits % 8 == 0 && Bits >= 8 && Bits <= 32;
        const bool isFloat = Kind == Encoding::Float && Bits == 32;
        if (!isWhole && !isFloat) throw Error("the sound is compressed, or its samples have an unusual size");
    }

    // Brings each size to 16 bits: larger whole samples keep their top 16, so 24 bits lose the
    // lowest 8. A one-byte sample has its top bit flipped first, so 0x80, which is silence,
    // becomes 0 and 0xFF becomes 0x7F00.
    int16_t Decode(uint32_t sample) const {
        if (Kind == Encoding::Float) {
            const float level = std::clamp(std::bit_cast<float>(sample), -1.0f, 1.0f);
            // A NaN passes through clamp, so it is caught here before rounding and becomes
            // silence.
            return static_cast<int16_t>(std::isnan(level) ? 0 : RoundToInt(level * INT16_MAX));
        }
        // Samples of one byte alone are unsigned.
        return static_cast<int16_t>(Bits == 8 ? (sample ^ 0x80) << 8 : sample >> (Bits - 16));
    }

    Encoding Kind;
    int Channels;
    int Rate;
    uint32_t Bits;
};

std::unique_ptr<Asset> ImportWave(std::string bytes) {
    const std::string_view file = bytes;
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") throw Error("not a WAVE sound");
    const SampleFormat format(FindChunk(file, "fmt "));
    const std::string_view data = FindChunk(file, "data");
    const size_t size = format.Bits / 8;
    std::vector<int16_t> samples(data.size() / size);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = format.Decode(LittleEndian(data, i * size, size));
    return std::make_unique<AudioClip>(std::move(samples), format.Channels, format.Rate);
}

/// Some ten minutes of sound at CD quality.
constexpr std::uintmax_t LargestWave = 128 << 20;

const AssetImporter WaveImporter(".wav", LargestWave, ImportWave);

}  // namespace

ENGINE_DESCRIBE(AudioClip, Length, Channels, SampleRate)

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
    if (channels != 1 && channels != 2) throw Error(Format("a sound cannot have {0} channels", channels));
    if (sampleRate < 1 || sampleRate > HighestSampleRate) {
        throw Error(Format("a sound cannot have {0} samples a second", sampleRate));
    }
    // Drops a frame that is cut in half: 5 stereo samples become 4. The channel check must come
    // first, since a remainder by 0 is undefined.
    _samples.resize(_samples.size() - _samples.size() % channels);
}

float AudioClip::Length() const {
    return static_cast<float>(_samples.size() / _channels) / static_cast<float>(_sampleRate);
}

}  // namespace engine
