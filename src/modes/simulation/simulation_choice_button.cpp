/*
 * Drives one answer button: it is filled once, then recolours itself and reports the pick.
 * Initialize() stores the answer and connects the listeners; a click goes through OnClick() to the
 * callback with the index and the answer. The mode decides whether ShowVerdict() runs on a click,
 * on a press too, or not at all. All recolouring goes through SetColorScheme().
 */
#include "modes/simulation/simulation_choice_button.h"

#include "core/util/mono_utility_hyp.h"
#include "core/util/ui_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(SimulationChoiceData, Text, Response, NextEffect)
ENGINE_DESCRIBE(SimulationChoiceButton::ColorScheme, ReleasedShadow, ReleasedMain, PressedShadow, PressedMain)
ENGINE_DESCRIBE(SimulationChoiceButton, ENGINE_OWN(_button), _text, _releasedShadowImage, _releasedMainImage,
                _pressedShadowImage, _pressedMainImage, _correctColorScheme, _incorrectColorScheme,
                _colorSchemeChangeMode, OnClick, SetColorScheme)

void SimulationChoiceButton::Initialize(int index, const SimulationChoiceData& data, ChoiceListener onClickCallback) {
    // The stored answer doubles as the mark of a filled button, so a second call adds no second
    // set of listeners.
    if (_data) return;
    // The resting colours are taken from the images before anything recolours them. Later they
    // could be those of a verdict.
    _defaultColorScheme = {_releasedShadowImage->Color(), _releasedMainImage->Color(), _pressedShadowImage->Color(),
                           _pressedMainImage->Color()};
    _index = index;
    _data = data;
    _text->SetText(data.Text);
    // This relies on the order of the enum: both press modes come after OnClick.
    if (_colorSchemeChangeMode >= ColorSchemeChangeMode::OnButtonDown) {
        OnButtonDownAddListener({this, &ThisClass::ShowVerdict});
        // NotSpecified selects the default scheme, so letting go takes the verdict's colours off
        // again.
        OnButtonUpAddListener({this, [this] { SetColorScheme(ResponseType::NotSpecified); }});
    }
    _onClickCallback = std::move(onClickCallback);
    _button->OnClick.AddListener(this, &ThisClass::OnClick);
}

void SimulationChoiceButton::OnClick() {
    if (!_data) return;
    // The colours change before the callback, which may go on to another question and clear this
    // button away.
    if (_colorSchemeChangeMode != ColorSchemeChangeMode::None) ShowVerdict();
    _onClickCallback(_index, *_data);
}

void SimulationChoiceButton::SetColorScheme(ResponseType response) {
    // Anything but Correct and Incorrect falls back to the colours that Initialize() saved.
    const ColorScheme& scheme = response == ResponseType::Correct     ? _correctColorScheme
                                : response == ResponseType::Incorrect ? _incorrectColorScheme
                                                                      : _defaultColorScheme;
    _releasedShadowImage->SetColor(scheme.ReleasedShadow);
    _releasedMainImage->SetColor(scheme.ReleasedMain);
    _pressedShadowImage->SetColor(scheme.PressedShadow);
    _pressedMainImage->SetColor(scheme.PressedMain);
}

void SimulationChoiceButton::OnButtonDownAddListener(engine::Listener<engine::PointerEvent> callback) {
    UIUtilityHyp::AddTriggerEventPointerDown(*_button, std::move(callback));
}

void SimulationChoiceButton::OnButtonUpAddListener(engine::Listener<engine::PointerEvent> callback) {
    // The trigger is shared: one that is already on the button is used again.
    const auto trigger = MonoUtilityHyp::GetOrAddComponent<engine::EventTrigger>(*_button);
    UIUtilityHyp::AddEventType(*trigger, engine::PointerEventKind::PointerUp, std::move(callback));
}

// Reads the stored answer, so it may run only after Initialize() has set it.
void SimulationChoiceButton::ShowVerdict() {
    const bool isAlwaysRight = _colorSchemeChangeMode == ColorSchemeChangeMode::OnButtonDownForceCorrectColorScheme;
    SetColorScheme(isAlwaysRight ? ResponseType::Correct : _data->Response);
}

}  // namespace vantric
