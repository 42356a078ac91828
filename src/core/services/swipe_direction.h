#pragma once

#include "engine/engine.h"

namespace vantric {

enum class SwipeDirection { Up, Down, Right, Left };
ENGINE_ENUM(SwipeDirection, Up, Down, Right, Left)

/// What a swipe means on a grid, on the ground and as a roll. A number that is no direction throws.
class SwipeDirectionUtilities {
public:
    static engine::Vector2Int ToVector2Int(SwipeDirection direction);
    static engine::Vector3 ToVector3XZ(SwipeDirection direction);
    static engine::Vector3 ToVector3RotationEuler(SwipeDirection direction);
    /// Anything but "up", "down" and "left" is `Right`.
    static SwipeDirection ToSwipeDirection(std::string_view text);
};

}  // namespace vantric
