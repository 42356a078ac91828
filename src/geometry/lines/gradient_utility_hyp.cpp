#include "geometry/lines/gradient_utility_hyp.h"

namespace vantric {
namespace {

using engine::Gradient;

/// The order turns too, so that two keys at one time still make the same hard edge.
template <class Key>
std::vector<Key> Mirrored(std::vector<Key> keys) {
    std::ranges::reverse(keys);
    for (Key& key : keys) key.Time = 1 - key.Time;
    return keys;
}

}  // namespace

Gradient GradientUtilityHyp::GradFromColors(engine::Color c0, engine::Color c1, float startingValue,
                                            float endingValue) {
    Gradient gradient;
    gradient.SetColorKeys({{c0, startingValue}, {c1, endingValue}});
    return gradient;
}

void GradientUtilityHyp::Reverse(Gradient& gradient) {
    gradient.SetColorKeys(Mirrored(gradient.ColorKeys()));
    gradient.SetAlphaKeys(Mirrored(gradient.AlphaKeys()));
}

Gradient& GradientUtilityHyp::ReverseToNew(Gradient& gradient) {
    Reverse(gradient);
    return gradient;
}

float GradientUtilityHyp::LowestGradientHue(const Gradient& gradient) {
    const float startHue = gradient.Evaluate(0).ToHsv().Hue;
    const float endHue = gradient.Evaluate(1).ToHsv().Hue;
    return startHue < endHue ? startHue : -1 - endHue;
}

}  // namespace vantric
