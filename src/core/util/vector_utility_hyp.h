#pragma once

#include "engine/engine.h"

namespace vantric {

/// Ranges held in 2D vectors (from x to y), and conversions to the ground plane.
class VectorUtilityHyp {
public:
    static engine::Vector3 ToVector3XZ(engine::Vector2Int v) {
        return {static_cast<float>(v.x), 0, static_cast<float>(v.y)};
    }

    static engine::Vector2 ToVector2(engine::Vector2Int v) { return engine::ToVector2(v); }

    static int Random(engine::Vector2Int range, bool isEndRangeInclusive) {
        const bool hasRoom = range.y < std::numeric_limits<int>::max();
        return engine::Random::Range(range.x, isEndRangeInclusive && hasRoom ? range.y + 1 : range.y);
    }

    static float Random(engine::Vector2 range) { return engine::Random::Range(range.x, range.y); }

    /// 0 degrees points along +x, 90 along -z.
    static engine::Vector3 AngleTOXZVector(float angle) {
        return {std::cos(angle * engine::DegreesToRadians), 0, -std::sin(angle * engine::DegreesToRadians)};
    }

    static float Lerp(engine::Vector2 range, float t) { return engine::Lerp(range.x, range.y, t); }
    static float InverseLerp(engine::Vector2 range, float t) { return engine::InverseLerp(range.x, range.y, t); }
};

}  // namespace vantric
