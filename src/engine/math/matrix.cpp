/*
 * Builds pose matrices directly and leaves inversion and transposition to glm. The bit casts rely
 * on both types being 16 floats in column order.
 */
#include "engine/math/matrix.h"

#include <bit>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace engine {

Matrix4 Matrix4::FromPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    // Each column is where a rotated axis lands, times its scale; this needs a unit quaternion.
    return {{Vector4{1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0} * scale.x,
             Vector4{2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w), 0} * scale.y,
             Vector4{2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y), 0} * scale.z,
             Vector4{position.x, position.y, position.z, 1}}};
}

Matrix4 Matrix4::Inverse() const {
    const auto matrix = std::bit_cast<glm::mat4>(*this);
    // Rejects a determinant that is zero, subnormal, infinite or NaN.
    const bool isInvertible = std::isnormal(glm::determinant(matrix));
    return std::bit_cast<Matrix4>(isInvertible ? glm::inverse(matrix) : glm::mat4(0));
}

Matrix4 Matrix4::Transposed() const {
    return std::bit_cast<Matrix4>(glm::transpose(std::bit_cast<glm::mat4>(*this)));
}

}  // namespace engine
