/*
 * Turns clicks, presses and drags into state changes, unless the control or a group above it is
 * locked. The toggle and the slider store a new value, show it and only then raise their event, so
 * a listener finds the control up to date. Slider input and range changes alike end in `SetValue`,
 * which keeps the value within its limits.
 */
#include "engine/canvas/controls.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace engine {

ENGINE_DESCRIBE(Control, Interactable, PressedTint, DisabledTint, IsInteractable, IsPressed)
ENGINE_DESCRIBE(Button, OnClick)
ENGINE_DESCRIBE(Toggle, Checkmark, OnValueChanged, ENGINE_STORED(IsOn, _isOn), SetIsOnQuietly)
ENGINE_DESCRIBE(Slider, FillRect, HandleRect, Direction, WholeNumbers, OnValueChanged, ENGINE_STORED(Value, _value),
                ENGINE_STORED(MinValue, _minValue), ENGINE_STORED(MaxValue, _maxValue), NormalizedValue)

bool Control::IsInteractable() const {
    const auto isLock = [](Component& component) {
        const auto* group = CastTo<CanvasGroup>(&component);
        // A disabled group locks nothing, whatever its `Interactable` says.
        return group && group->IsEnabled() && !group->Interactable;
    };
    return Interactable && !VisitComponents(Reach::Ancestors, Inactive::Include, isLock);
}

Color Control::Tint() const {
    // Comes first, so a control that gets locked while held down looks disabled, not pressed.
    if (!IsInteractable()) return DisabledTint;
    return _isPressed ? PressedTint : Color::White;
}

void Button::WhenClicked(const PointerEvent&) {
    if (IsInteractable()) OnClick.Invoke();
}

void Toggle::SetIsOn(bool isOn) {
    // Also ends the chain when a listener sets the same state again.
    if (_isOn == isOn) return;
    SetIsOnQuietly(isOn);
    OnValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnQuietly(bool isOn) {
    _isOn = isOn;
    ShowState();
}

void Toggle::WhenClicked(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowState() const {
    if (Checkmark) Checkmark->SetEnabled(_isOn);
}

void Slider::SetValue(float value) {
    // Compares values after limiting: at a maximum of 10, asking for 12 while at 10 raises
    // nothing. The display is refreshed even then, because the range may have changed around an
    // equal value.
    const float before = std::exchange(_value, Constrain(value));
    ShowValue();
    if (_value != before) OnValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Raises the event if the new limit pushes the value: 3 in a range from 0 to 10 becomes 5 when
    // the minimum does. `SetMaxValue` works alike.
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::WhenEnabled() {
    // Applies limits and rounding without raising the event.
    _value = Constrain(_value);
    ShowValue();
}

void Slider::WhenPointerDown(const PointerEvent& event) {
    Control::WhenPointerDown(event);
    // A press alone moves the value to the pointer, before any drag.
    MoveTo(event.Position);
}

void Slider::MoveTo(Vector2 screenPoint) {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas || !IsInteractable()) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured against that
    // same rectangle; otherwise the handle would not land under it.
    const Transform& track = HandleRect ? *HandleRect->Parent() : GetTransform();
    const std::optional<Vector2> point = canvas->ScreenToLocal(track, screenPoint);
    if (!point) return;

    const Rect rect = LocalRectOf(track);
    // On a track from -100 to 100, a point at 50 gives 0.75, or 0.25 when the slider is reversed.
    const float fraction =
        IsVertical() ? InverseLerp(rect.y, rect.Max().y, point->y) : InverseLerp(rect.x, rect.Max().x, point->x);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

float Slider::Constrain(float value) const {
    // Rounds before clamping, so the range has the last word: with a maximum of 2.5, 2.9 becomes 3
    // and then 2.5.
    return Clamp(WholeNumbers ? Round(value) : value, _minValue, _maxValue);
}

void Slider::ShowValue() const {
    const float fraction = NormalizedValue();
    // Equal anchors pin the handle to a single point along the track.
    if (HandleRect) Span(*HandleRect, fraction, fraction);
    if (!FillRect) return;
    const Ref<Image> image = FillRect->GetComponent<Image>();
    if (image && image->FillMethod != FillMethod::None) {
        image->SetFill(fraction);
    } else {
        Span(*FillRect, 0, fraction);
    }
}

void Slider::Span(RectTransform& part, float from, float to) const {
    // Mirrors the stretch for a reversed slider: 0 to 0.3 becomes 0.7 to 1, so the bar grows from
    // the other end. Anchors across the slider's direction stay as they are.
    const float low = IsReversed() ? 1 - to : from;
    const float high = IsReversed() ? 1 - from : to;
    part.SetAnchorMin(IsVertical() ? Vector2{part.AnchorMin().x, low} : Vector2{low, part.AnchorMin().y});
    part.SetAnchorMax(IsVertical() ? Vector2{part.AnchorMax().x, high} : Vector2{high, part.AnchorMax().y});
}

bool Slider::IsVertical() const {
    return Direction == SliderDirection::BottomToTop || Direction == SliderDirection::TopToBottom;
}

bool Slider::IsReversed() const {
    return Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
}

}  // namespace engine
