/*
 * A colour is four plain floats that are copied by value, with conversions to and from HSV and
 * HTML text. The arithmetic works on all four channels, opacity included, and does not clamp, so
 * results can leave 0..1.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/scalar.h"

namespace engine {

/// Hue, saturation and value, each in 0..1.
struct Hsv {
    float Hue = 0;
    float Saturation = 0;
    float Value = 0;
};

/// Red, green, blue and opacity, each normally in 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // The class is still incomplete here, so the constants are only declared; their values follow
    // after it.
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    static Color FromHsv(Hsv hsv);
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name.
    static std::optional<Color> FromHtml(std::string_view text);

    Hsv ToHsv() const;
    /// "RRGGBB" or "RRGGBBAA", without the "#".
    std::string ToHtml(bool withAlpha = false) const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Scaling fades opacity too: White * 0.5f has alpha 0.5. WithAlpha can put it back.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Compares floats exactly, so nearly equal colours differ.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
// Alpha is spelled out because it defaults to 1.
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

}  // namespace engine
