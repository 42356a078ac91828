#pragma once

#include "engine/canvas/controls.h"

namespace vantric {

/// Shows the shares of several values as one stacked bar.
class MultipleValueUIBar : public engine::Component {
public:
    /// Each runs 0..1 and lies behind those before it.
    std::vector<engine::Ref<engine::Slider>> SliderList;

    /// Values beyond the last slider are left out. Without a positive sum the shares are equal.
    void SetValues(const std::vector<float>& values);
    void SetColor(int index, engine::Color color);

    ENGINE_CLASS(MultipleValueUIBar, engine::Component)
};

/// Shows the shares of three values as one bar.
class TripleValueUIBar : public engine::Component {
public:
    engine::Ref<engine::Slider> LeftSlider;
    engine::Ref<engine::Slider> MiddleSlider;
    /// Fills from the right edge.
    engine::Ref<engine::Slider> RightSlider;

    /// Without a positive sum the shares are equal.
    void SetValues(float left, float middle, float right);

    ENGINE_CLASS(TripleValueUIBar, engine::Component)
};

}  // namespace vantric
