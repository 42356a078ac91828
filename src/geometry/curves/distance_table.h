#pragma once

#include "geometry/curves/sampling.h"

namespace vantric {

/// How far along a path each of its evenly spaced fractions lies, for moving along it at an even speed.
class DistanceTable {
public:
    DistanceTable() = default;
    /// The points are those of the path at evenly spaced fractions from 0 to 1.
    explicit DistanceTable(PointSpan points) { Measure(points); }

    /// Starts afresh, in the memory that it has.
    void Measure(PointSpan points);
    /// Puts the last point at a length that was measured otherwise, and no point beyond it.
    void EndAt(float length);

    /// Whether nothing has been measured, as when the path had too few points.
    bool IsEmpty() const { return _distances.empty(); }
    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    /// From the start to one of the points. An index out of range throws.
    float DistanceTo(int point) const { return _distances.at(point); }
    /// 0 before the start, and 1 from the end on.
    float FractionAt(float distance) const;

private:
    std::vector<float> _distances;
};

}  // namespace vantric
