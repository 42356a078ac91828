#pragma once

#include "engine/math/shapes.h"

namespace vantric {

// Indices into a Vector3.
inline constexpr int AxisX = 0;
inline constexpr int AxisY = 1;
inline constexpr int AxisZ = 2;

/// The point of the ray's line, ahead or behind, at which `axis` has that coordinate.
/// A ray that runs along the plane gives the point of the plane nearest to its origin.
inline engine::Vector3 PointOnAxisPlane(const engine::Ray& ray, int axis, float coordinate) {
    const float distance = (coordinate - ray.Origin[axis]) / ray.Direction[axis];
    engine::Vector3 point = std::isfinite(distance) ? ray.PointAt(distance) : ray.Origin;
    point[axis] = coordinate;
    return point;
}

}  // namespace vantric
