#pragma once

#include "core/sequence/tween_effect_base.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"

namespace vantric {

/// A tween of one number.
class TweenNumberEffectBase : public TweenEffectBase {
    virtual void Show(float value) = 0;
    void ShowAt(float fraction) override;

    /// From x to y.
    engine::Vector2 _startEndValue{0, 1};

    ENGINE_CLASS(TweenNumberEffectBase, TweenEffectBase)
};

/// Fades a canvas group.
class TweenCanvasGroupAlphaEffect : public TweenNumberEffectBase {
    void Show(float value) override { _canvasGroup->SetAlpha(value); }

    engine::Ref<engine::CanvasGroup> _canvasGroup;

    ENGINE_CLASS(TweenCanvasGroupAlphaEffect, TweenNumberEffectBase)
};

/// Fills or empties an image.
class TweenImageFillEffect : public TweenNumberEffectBase {
    void Show(float value) override { _image->SetFill(value); }

    engine::Ref<engine::Image> _image;

    ENGINE_CLASS(TweenImageFillEffect, TweenNumberEffectBase)
};

/// Moves a slider.
class TweenSliderFillEffect : public TweenNumberEffectBase {
    void Show(float value) override { _slider->SetValue(value); }

    engine::Ref<engine::Slider> _slider;

    ENGINE_CLASS(TweenSliderFillEffect, TweenNumberEffectBase)
};

}  // namespace vantric
