#pragma once

#include "engine/engine.h"

namespace vantric {

/// Colours by hue, saturation and value, each in 0..1. Alpha is kept.
class ColorUtilityHyp {
public:
    /// Not wrapped, so in -1..1.
    static float HueDifferenceToColor(engine::Color c, engine::Color other) {
        return other.ToHsv().Hue - c.ToHsv().Hue;
    }
    static float Saturation(engine::Color c) { return c.ToHsv().Saturation; }
    static engine::Color SetHSVValue(engine::Color c, float value);
    static engine::Color SetHSVSaturation(engine::Color c, float value);
    static engine::Color ShiftHueBy(engine::Color c, float deltaHue);

    static void SetColorAlpha(std::span<engine::Color> colors, float a);
    static void SetColorValue(std::span<engine::Color> colors, float v);
    /// Greys stay grey.
    static void SetColorSaturation(std::span<engine::Color> colors, float s);
};

}  // namespace vantric
