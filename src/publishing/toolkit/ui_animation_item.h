#pragma once

#include "engine/scene/component.h"

namespace vantric {

/// Editor labels for the item's three animations: turning, pulsing and bobbing. Nothing reads them.
enum class selfTags { 旋转动画, 缩放动画, Y周期位移动画 };
ENGINE_ENUM(selfTags, 旋转动画, 缩放动画, Y周期位移动画)

/// Whether an item turns about its own axes or the world's.
enum class RotationType { SelfAxis, WorldAxis };
ENGINE_ENUM(RotationType, SelfAxis, WorldAxis)

/// Makes an interface element bob up and down, pulse in scale and spin, on the game's clock.
class UIAnimationItem : public engine::Component {
public:
    bool _animateRotation = true;
    selfTags selectFuncTag = selfTags::旋转动画;
    engine::Vector3 rotationSpeedsInDegreePerSecond;
    RotationType rotationType = RotationType::SelfAxis;
    float scaleMin = 0.5f;
    float scaleMax = 1.5f;
    /// Seconds.
    float scaleCycleDuration = 5;
    float yOffsetAmplitude = 1;
    /// Seconds.
    float yOffsetCycleDuration = 5;

    /// Switching either off puts back the scale, or the position, that the item had when it was made.
    bool AnimateScale() const { return _animateScale; }
    void SetAnimateScale(bool animate);
    bool AnimateYOffset() const { return _animateYOffset; }
    void SetAnimateYOffset(bool animate);

private:
    void WhenCreated() override;
    void EachFrame() override;

    bool _animateScale = true;
    bool _animateYOffset = true;
    engine::Vector3 _startPosition;
    engine::Vector3 _startScale;

    ENGINE_CLASS(UIAnimationItem, engine::Component)
};

}  // namespace vantric
