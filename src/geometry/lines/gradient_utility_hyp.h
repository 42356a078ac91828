#pragma once

#include "engine/engine.h"

namespace vantric {

/// Making, copying and reversing gradients.
class GradientUtilityHyp {
public:
    /// Opaque, whatever the colours' alpha. The two values are the keys' times.
    static engine::Gradient GradFromColors(engine::Color c0, engine::Color c1, float startingValue = 0,
                                           float endingValue = 1);
    static engine::Gradient Clone(const engine::Gradient& gradient) { return gradient; }
    static void Reverse(engine::Gradient& gradient);
    /// Despite its name, it reverses the gradient itself and returns it.
    static engine::Gradient& ReverseToNew(engine::Gradient& gradient);
    /// The start hue when the hue rises from start to end, else -1 minus the end hue.
    static float LowestGradientHue(const engine::Gradient& gradient);
};

}  // namespace vantric
