/*
 * Maps swipe directions to grid steps, ground vectors and roll angles, and parses them from text.
 */
#include "core/services/swipe_direction.h"

#include "core/util/vector_utility_hyp.h"

namespace vantric {

engine::Vector2Int SwipeDirectionUtilities::ToVector2Int(SwipeDirection direction) {
    // Ordered as the enum is: Up, Down, Right, Left. Reordering either one alone would swap
    // directions, and `at` throws for a number past the end.
    static constexpr std::array<engine::Vector2Int, 4> steps{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    return steps.at(static_cast<size_t>(direction));
}

engine::Vector3 SwipeDirectionUtilities::ToVector3XZ(SwipeDirection direction) {
    return VectorUtilityHyp::ToVector3XZ(ToVector2Int(direction));
}

engine::Vector3 SwipeDirectionUtilities::ToVector3RotationEuler(SwipeDirection direction) {
    // In degrees, in the same enum order: Up and Down turn about x, Right and Left about z.
    static constexpr std::array<engine::Vector3, 4> rolls{{{180, 0, 0}, {-180, 0, 0}, {0, 0, -180}, {0, 0, 180}}};
    return rolls.at(static_cast<size_t>(direction));
}

SwipeDirection SwipeDirectionUtilities::ToSwipeDirection(std::string_view text) {
    // The comparison is case-sensitive, so "Up" falls through to Right.
    if (text == "up") return SwipeDirection::Up;
    if (text == "down") return SwipeDirection::Down;
    return text == "left" ? SwipeDirection::Left : SwipeDirection::Right;
}

}  // namespace vantric
