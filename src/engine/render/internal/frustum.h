#pragma once

#include "engine/math/shapes.h"

namespace engine {

/// The space that a view takes in.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip) {
        const auto [x, y, z, w] = worldToClip.Transposed().Columns;
        _planes = {w + x, w - x, w + y, w - y, w + z, w - z};
    }

    /// May also be true of a box just outside a corner.
    bool Touches(const Bounds& box) const { return TouchesSwept(box, {}); }

    /// The same for all the space that the box passes through when it moves by `sweep`.
    bool TouchesSwept(const Bounds& box, Vector3 sweep) const {
        return std::ranges::all_of(_planes, [&](Vector4 plane) {
            const Vector3 inward = plane.XYZ();
            const float reach = Dot(Abs(inward), box.Extents()) + std::max(Dot(inward, sweep), 0.f);
            return Dot(inward, box.Center) + plane.w + reach >= 0;
        });
    }

private:
    std::array<Vector4, 6> _planes;
};

}  // namespace engine
