/*
 * Builds a running sum of the distances between points, then searches it to turn a distance into a
 * fraction of the path.
 */
#include "geometry/curves/distance_table.h"

namespace vantric {

void DistanceTable::Measure(PointSpan points) {
    _distances.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        _distances.push_back(i == 0 ? 0 : Length() + Distance(points[i - 1], points[i]));
    }
}

void DistanceTable::EndAt(float length) {
    for (float& distance : _distances) distance = std::min(distance, length);
    if (!_distances.empty()) _distances.back() = length;
}

float DistanceTable::FractionAt(float distance) const {
    const auto after = std::ranges::upper_bound(_distances, distance);
    if (after == _distances.end()) return 1;
    if (after == _distances.begin()) return 0;
    const int index = static_cast<int>(after - _distances.begin());
    const int count = static_cast<int>(_distances.size());
    // With distances 0, 1 and 3, a distance of 2 lies halfway between fractions 0.5 and 1, giving
    // 0.75. upper_bound skips repeated distances, so the span here never has zero length.
    return engine::Lerp(SampleFraction(index - 1, count), SampleFraction(index, count),
                        engine::InverseLerp(after[-1], *after, distance));
}

}  // namespace vantric
