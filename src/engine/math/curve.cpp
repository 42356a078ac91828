/*
 * Sorts the keys once, on construction, so that Evaluate can find the two around a time by binary
 * search and blend them with a cubic.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::Time);
}

Curve Curve::Constant(float value) {
    return Curve({Key{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time would divide by zero.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Tangents left at 0 make the curve flat at both ends.
    return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > _keys.front().Time)) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;

    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    const auto from = to - 1;
    const float span = to->Time - from->Time;
    const float t = (time - from->Time) / span;
    const float rest = 1 - t;
    // At t = 0.25 from 0 to 1, the first term gives 0.15625; slopes of 1 add 0.09375, which makes
    // a straight 0.25.
    return from->Value + (to->Value - from->Value) * t * t * (3 - 2 * t) +
           span * t * rest * (from->OutTangent * rest - to->InTangent * t);
}

}  // namespace engine
