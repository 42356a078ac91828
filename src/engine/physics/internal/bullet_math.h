#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/quaternion.h"
#include "engine/reflect/require_finite.h"

namespace engine {

/// Nothing is farther out, larger or faster than this, so that no product inside Bullet overflows.
inline constexpr float LargestMeasure = 1e6f;

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vector3 position, Quaternion q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/// False for a non-number too.
inline bool IsInRange(Vector3 v) {
    return std::abs(v.x) <= LargestMeasure && std::abs(v.y) <= LargestMeasure && std::abs(v.z) <= LargestMeasure;
}

/// Each axis clamped to the largest measure; a non-number becomes 0.
inline Vector3 IntoRange(Vector3 v) {
    const auto limit = [](float x) { return std::isnan(x) ? 0 : Clamp(x, -LargestMeasure, LargestMeasure); };
    return {limit(v.x), limit(v.y), limit(v.z)};
}

}  // namespace engine
