/*
 * Colour and opacity are sampled separately by the same search, then joined. The setters sort
 * their keys, which that search relies on.
 */
#include "engine/math/gradient.h"

namespace engine {
namespace {

template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::*value, float time, GradientMode mode, T fallback) {
    if (keys.empty()) return fallback;
    const auto to = std::ranges::lower_bound(keys, time, {}, &Key::Time);
    if (to == keys.end()) return keys.back().*value;
    // `to` is the first key at or after the time. With Fixed keys at 0 and 1, time 0.3 already
    // shows the key at 1.
    if (to == keys.begin() || mode == GradientMode::Fixed) return *to.*value;
    const auto from = to - 1;
    // Here `from` is strictly earlier than `to`, so the two times differ.
    return Lerp(*from.*value, *to.*value, InverseLerp(from->Time, to->Time, time));
}

}  // namespace

Gradient::Gradient(Color start, Color end) : _colorKeys{{start, 0}, {end, 1}}, _alphaKeys{{start.a, 0}, {end.a, 1}} {}

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

Color Gradient::Evaluate(float time) const {
    const Color color = Sample(_colorKeys, &ColorKey::Color, time, Mode, Color::White);
    // Replaces whatever alpha the colour keys carried.
    return color.WithAlpha(Sample(_alphaKeys, &AlphaKey::Alpha, time, Mode, 1.0f));
}

void Gradient::SetColorKeys(std::vector<ColorKey> keys) {
    _colorKeys = std::move(keys);
    std::ranges::stable_sort(_colorKeys, {}, &ColorKey::Time);
}

void Gradient::SetAlphaKeys(std::vector<AlphaKey> keys) {
    _alphaKeys = std::move(keys);
    std::ranges::stable_sort(_alphaKeys, {}, &AlphaKey::Time);
}

}  // namespace engine
