#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace vantric {

/// Whether a timed slider takes a fixed time for any move, or moves at a fixed speed.
enum class UISliderLerpType { Time, Value };
ENGINE_ENUM(UISliderLerpType, Time, Value)

/// A slider that glides to the values it is given.
class UISliderTimed : public engine::Component {
public:
    engine::Ref<engine::Slider> Slider;
    UISliderLerpType LerpType = UISliderLerpType::Value;
    /// From the glide's progress to the share of the way, clamped to 0..1.
    engine::Curve LerpCurve = engine::Curve::Linear();
    /// In seconds of scaled time, for `Time`.
    float LerpTime = 0.5f;
    /// For `Value`. At most 0.01, it is raised to that.
    float LerpValuePerSecond = 1;
    float _targetValue = 0;

    /// An instant move ends a glide.
    void SetValue(float value, bool instant);

private:
    engine::Routine CRT();

    ENGINE_CLASS(UISliderTimed, engine::Component)
};

/// Colours something from a gradient by a slider's value, which serves as the place in the gradient.
class UISliderGradientColorValueChangeView : public engine::Component {
public:
    engine::Gradient _gradient;
    engine::Ref<engine::Slider> _slider;

    void OnValueChanged(float t) { Show(_gradient.Evaluate(t)); }

protected:
    UISliderGradientColorValueChangeView() = default;

private:
    virtual void Show(engine::Color color) = 0;
    void BeforeFirstFrame() override;

    ENGINE_CLASS(UISliderGradientColorValueChangeView, engine::Component)
};

/// Colours an image by a slider.
class UISliderGradientColorValueChangeImageView : public UISliderGradientColorValueChangeView {
public:
    engine::Ref<engine::Image> _image;

private:
    void Show(engine::Color color) override { _image->SetColor(color); }

    ENGINE_CLASS(UISliderGradientColorValueChangeImageView, UISliderGradientColorValueChangeView)
};

/// Colours a mesh text by a slider.
class UISliderGradientColorValueChangeTextView : public UISliderGradientColorValueChangeView {
public:
    engine::Ref<engine::MeshText> _text;

private:
    void Show(engine::Color color) override { _text->SetColor(color); }

    ENGINE_CLASS(UISliderGradientColorValueChangeTextView, UISliderGradientColorValueChangeView)
};

}  // namespace vantric
