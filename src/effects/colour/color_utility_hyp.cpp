/*
 * Changes one HSV channel of a colour, or one property of a whole span in place. The conversions
 * go through With, and the span methods reuse the single-colour ones.
 */
#include "effects/colour/color_utility_hyp.h"

namespace vantric {

namespace {

engine::Color With(engine::Color color, float engine::Hsv::*channel, float value) {
    engine::Hsv hsv = color.ToHsv();
    hsv.*channel = value;
    // The HSV form carries no alpha, so it is put back from the input.
    return engine::Color::FromHsv(hsv).WithAlpha(color.a);
}

}  // namespace

engine::Color ColorUtilityHyp::SetHSVValue(engine::Color c, float value) {
    return With(c, &engine::Hsv::Value, value);
}

engine::Color ColorUtilityHyp::SetHSVSaturation(engine::Color c, float value) {
    return With(c, &engine::Hsv::Saturation, value);
}

engine::Color ColorUtilityHyp::ShiftHueBy(engine::Color c, float deltaHue) {
    // The added 1 keeps the sum positive for shifts down to -1 before wrapping: hue 0.1 shifted by
    // -0.3 gives 0.8, and 0.9 shifted by 0.2 gives 2.1, which wraps to 0.1.
    return With(c, &engine::Hsv::Hue, engine::Repeat(c.ToHsv().Hue + deltaHue + 1, 1));
}

void ColorUtilityHyp::SetColorAlpha(std::span<engine::Color> colors, float a) {
    for (engine::Color& color : colors) color.a = a;
}

void ColorUtilityHyp::SetColorValue(std::span<engine::Color> colors, float v) {
    for (engine::Color& color : colors) color = SetHSVValue(color, v);
}

void ColorUtilityHyp::SetColorSaturation(std::span<engine::Color> colors, float s) {
    for (engine::Color& color : colors) {
        // A grey has no meaningful hue, so saturating it would tint it with an arbitrary one.
        if (Saturation(color) > 0) color = SetHSVSaturation(color, s);
    }
}

}  // namespace vantric
