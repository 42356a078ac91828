/*
 * Converts colours between float channels, hue-saturation-value and HTML text. Reading turns a
 * name into its "#" code first, so names and codes share one hex parser, and text that fits
 * neither gives no colour.
 */
#include "engine/math/color.h"

#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000000"},  {"silver", "#C0C0C0"}, {"gray", "#808080"},    {"grey", "#808080"},    {"white", "#FFFFFF"},
    {"maroon", "#800000"}, {"red", "#FF0000"},    {"purple", "#800080"},  {"fuchsia", "#FF00FF"}, {"green", "#008000"},
    {"lime", "#00FF00"},   {"olive", "#808000"},  {"yellow", "#FFFF00"},  {"navy", "#000080"},    {"blue", "#0000FF"},
    {"teal", "#008080"},   {"aqua", "#00FFFF"},   {"magenta", "#FF00FF"}, {"cyan", "#00FFFF"},    {"orange", "#FFA500"},
    {"brown", "#A52A2A"}};

std::optional<Color> FromHexDigits(std::string_view digits) {
    const size_t width = digits.size() <= 4 ? 1 : 2;
    // Three or four digits are one per channel, six or eight are two; other lengths fail. "F80"
    // gives 15/15, 8/15 and 0, with alpha left at 1.
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned level = 0;
        // Parsing stops at the first character that is not a hex digit, so stopping early means
        // bad text.
        if (std::from_chars(first, first + width, level, 16).ptr != first + width) return std::nullopt;
        channels[i] = static_cast<float>(level) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string ToHexDigits(float channel) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    const int level = RoundToInt(Clamp01(channel) * 255);
    return {digits[level / 16], digits[level % 16]};
}

}  // namespace

Color Color::FromHsv(Hsv hsv) {
    // Hue 1/3 at full saturation and value puts red at sector 1, green at 5 and blue at 3, which
    // gives (0, 1, 0).
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hsv.Hue * 6, 6);
        return hsv.Value * (1 - hsv.Saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::FromHtml(std::string_view text) {
    for (const auto& [name, code] : NamedColors) {
        // Names match in lower case only. No name starts with "#", so a replaced text cannot match
        // again.
        if (name == text) text = code;
    }
    return text.starts_with('#') ? FromHexDigits(text.substr(1)) : std::nullopt;
}

Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    // Greys have no hue, and both divisions below need a divisor other than zero.
    if (spread == 0 || high == 0) return {0, 0, high};
    // Magenta (1, 0, 1) gives sector -1, which wraps to hue 5/6.
    const float sector = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    return {Repeat(sector / 6, 1), spread / high, high};
}

// FromHtml needs a "#" put in front to read this back.
std::string Color::ToHtml(bool withAlpha) const {
    return ToHexDigits(r) + ToHexDigits(g) + ToHexDigits(b) + (withAlpha ? ToHexDigits(a) : "");
}

}  // namespace engine
