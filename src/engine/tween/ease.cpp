#include "engine/tween/ease.h"

namespace engine {
namespace {

float BounceIn(float t) {
    // Four parabolic hops of falling height, seen backwards.
    const float time = (1 - t) * 2.75f;
    const auto hop = [&](float middle, float height) { return height - (time - middle) * (time - middle); };
    return time < 1      ? hop(0, 1)
           : time < 2    ? hop(1.5f, 0.25f)
           : time < 2.5f ? hop(2.25f, 0.0625f)
                         : hop(2.625f, 0.015625f);
}

/// The `In` form of each family, in the order of the enumeration. The other two forms follow from it.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    BounceIn};

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    if (t == 0 || t == 1 || index < 0 || index / 3 >= std::ssize(Families)) return t;
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
