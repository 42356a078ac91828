/*
 * Box merging and transforming, and the meeting of a ray with a plane.
 */
#include "engine/math/shapes.h"

namespace engine {

// A default box counts as the point at the origin, so including into it keeps the origin inside.
void Bounds::Include(const Bounds& other) {
    *this = FromCorners(engine::Min(Min(), other.Min()), engine::Max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const auto& columns = matrix.Columns;
    // Absolute values stop turned axes from cancelling: a unit cube turned 45 degrees about Y
    // becomes 1.41 wide.
    return {matrix.TransformPoint(Center),
            Abs(columns[0].XYZ()) * Size.x + Abs(columns[1].XYZ()) * Size.y + Abs(columns[2].XYZ()) * Size.z};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(ray.Direction, Normal);
    // A parallel ray gives no hit, even within the plane.
    if (std::abs(approach) < MinimumLength) return std::nullopt;
    const float distance = Dot(Point - ray.Origin, Normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace engine
