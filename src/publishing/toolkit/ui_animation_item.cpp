/*
 * Moves, scales and turns an item in each frame. Bobbing and pulsing are worked out anew from the
 * clock and from the position and scale noted at creation, so they do not drift; while they run,
 * they write over what others set there. Turning adds to the present rotation instead.
 */
#include "publishing/toolkit/ui_animation_item.h"

#include <optional>

namespace vantric {
namespace {

constexpr float FullTurn = 2 * engine::Pi;

/// sin of the time's share of a cycle, or nothing while the cycle has no length.
std::optional<float> Wave(float cycle) {
    if (cycle == 0) return std::nullopt;
    // With a cycle of 5 seconds, second 1.25 is a quarter turn and gives 1.
    return std::sin(engine::Time::Now() / cycle * FullTurn);
}

}  // namespace

ENGINE_DESCRIBE(UIAnimationItem, _animateRotation, selectFuncTag, rotationSpeedsInDegreePerSecond, rotationType,
                scaleMin, scaleMax, scaleCycleDuration, yOffsetAmplitude, yOffsetCycleDuration,
                ENGINE_STORED(AnimateScale, _animateScale), ENGINE_STORED(AnimateYOffset, _animateYOffset))

void UIAnimationItem::WhenCreated() {
    _startPosition = GetTransform().LocalPosition();
    _startScale = GetTransform().LocalScale();
}

void UIAnimationItem::SetAnimateScale(bool animate) {
    _animateScale = animate;
    if (!animate) GetTransform().SetLocalScale(_startScale);
}

void UIAnimationItem::SetAnimateYOffset(bool animate) {
    _animateYOffset = animate;
    if (!animate) GetTransform().SetLocalPosition(_startPosition);
}

void UIAnimationItem::EachFrame() {
    engine::Transform& transform = GetTransform();
    if (_animateYOffset) {
        const float offset = Wave(yOffsetCycleDuration).value_or(0) * yOffsetAmplitude;
        transform.SetLocalPosition(_startPosition + engine::Vector3{0, offset, 0});
    }
    if (_animateScale) {
        const auto wave = Wave(scaleCycleDuration);
        // Shifts the wave from -1..1 to 0..1 for the blend: between 0.5 and 1.5, a wave of 0 gives
        // 1. Without a cycle the starting scale stays.
        const float factor = wave ? engine::Lerp(scaleMin, scaleMax, (*wave + 1) / 2) : 1;
        transform.SetLocalScale(_startScale * factor);
    }
    if (_animateRotation) {
        const auto space = rotationType == RotationType::SelfAxis ? engine::Space::Self : engine::Space::World;
        transform.Rotate(rotationSpeedsInDegreePerSecond * engine::Time::Delta(), space);
    }
}

}  // namespace vantric
