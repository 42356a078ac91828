#pragma once

#include <array>

#include "engine/math/quaternion.h"

namespace engine {

/// A 4x4 matrix, stored column by column as shaders take it. `a * b` applies b, then a.
struct Matrix4 {
    std::array<Vector4, 4> Columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    /// Scales, then rotates, then moves.
    static Matrix4 FromPose(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::One);

    constexpr Vector4 operator*(Vector4 v) const {
        return Columns[0] * v.x + Columns[1] * v.y + Columns[2] * v.z + Columns[3] * v.w;
    }

    constexpr Matrix4 operator*(const Matrix4& m) const {
        return {{*this * m.Columns[0], *this * m.Columns[1], *this * m.Columns[2], *this * m.Columns[3]}};
    }

    constexpr bool operator==(const Matrix4&) const = default;

    constexpr Vector3 TransformPoint(Vector3 p) const { return (*this * Vector4{p.x, p.y, p.z, 1}).XYZ(); }
    constexpr Vector3 TransformVector(Vector3 v) const { return (*this * Vector4{v.x, v.y, v.z, 0}).XYZ(); }
    constexpr Vector3 Translation() const { return Columns[3].XYZ(); }

    /// All zeros when there is no inverse.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
};

}  // namespace engine
