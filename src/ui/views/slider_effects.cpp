/*
 * Moves a slider smoothly to a target and colours widgets by a slider's value. At most one glide
 * runs at a time: a new value stops the old routine and starts another from wherever the slider
 * stands. The colour views only listen to a slider, so they follow a glide as well.
 */
#include "ui/views/slider_effects.h"

#include "core/util/timed_loop.h"

namespace vantric {

ENGINE_DESCRIBE(UISliderTimed, ENGINE_OWN(Slider), LerpType, LerpCurve, LerpTime, LerpValuePerSecond, _targetValue,
                SetValue)
ENGINE_DESCRIBE(UISliderGradientColorValueChangeView, _gradient, _slider, OnValueChanged)
ENGINE_DESCRIBE(UISliderGradientColorValueChangeImageView, _image)
ENGINE_DESCRIBE(UISliderGradientColorValueChangeTextView, _text)

namespace {

// Keeps the speed above zero, since the distance is divided by it.
constexpr float SlowestValuePerSecond = 0.01f;

}  // namespace

void UISliderTimed::SetValue(float value, bool instant) {
    // Stopped before an instant move too, or the running glide would overwrite the value on its
    // next frame.
    StopRoutine("CRT");
    if (instant) return Slider->SetValue(value);
    _targetValue = value;
    StartRoutine("CRT", CRT());
}

engine::Routine UISliderTimed::CRT() {
    const float start = Slider->Value();
    const float end = _targetValue;
    if (LerpType == UISliderLerpType::Value && LerpValuePerSecond <= SlowestValuePerSecond) {
        LerpValuePerSecond = SlowestValuePerSecond;
    }
    // At speed 1, a move from 0.2 to 0.7 takes 0.5 s; by `Time` it takes LerpTime however far it
    // goes.
    const float duration = LerpType == UISliderLerpType::Time ? LerpTime : std::abs(end - start) / LerpValuePerSecond;
    for (TimedLoop loop(duration); loop.IsRunning(); co_await engine::NextFrame()) {
        Slider->SetValue(engine::Lerp(start, end, engine::Clamp01(LerpCurve.Evaluate(loop.Progress()))));
        loop.Advance();
    }
    // The curve may end short of 1, so the target is written exactly.
    Slider->SetValue(end);
}

void UISliderGradientColorValueChangeView::BeforeFirstFrame() {
    _slider->OnValueChanged.AddListener(this, &UISliderGradientColorValueChangeView::OnValueChanged);
    // Colours the widget before the slider first changes.
    OnValueChanged(_slider->Value());
}

}  // namespace vantric
