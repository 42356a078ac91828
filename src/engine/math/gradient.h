#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

/// How a gradient gets from one key to the next: smoothly, or by showing the next key's value at once.
enum class GradientMode { Blend, Fixed };

/// A colour over 0..1, with separate keys for colour and opacity. Without keys it is opaque white.
class Gradient {
public:
    /// The colour at a time; its alpha is not used.
    struct ColorKey {
        engine::Color Color;
        float Time = 0;
    };

    /// The opacity at a time.
    struct AlphaKey {
        float Alpha = 1;
        float Time = 0;
    };

    GradientMode Mode = GradientMode::Blend;

    Gradient() : Gradient(Color::White, Color::White) {}
    Gradient(Color start, Color end);
    Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

    Color Evaluate(float time) const;

    // Keys are kept in order of time; keys of equal time keep the order given.
    const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }
    void SetColorKeys(std::vector<ColorKey> keys);
    void SetAlphaKeys(std::vector<AlphaKey> keys);

private:
    std::vector<ColorKey> _colorKeys;
    std::vector<AlphaKey> _alphaKeys;
};

}  // namespace engine
