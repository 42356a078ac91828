#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/scene_event.h"

namespace engine {

/// Something that the user operates. It shows its state by tinting the graphics on and below its object.
class Control : public BuiltInComponent, public PressHandler {
public:
    bool Interactable = true;
    Color PressedTint{0.78f, 0.78f, 0.78f};
    Color DisabledTint{0.6f, 0.6f, 0.6f};

    /// Whether it and every group above it allow input.
    bool IsInteractable() const;
    bool IsPressed() const { return _isPressed; }
    Color Tint() const;

protected:
    Control() = default;

    void WhenPointerDown(const PointerEvent&) override { _isPressed = IsInteractable(); }
    void WhenPointerUp(const PointerEvent&) override { _isPressed = false; }
    void WhenDisabled() override { _isPressed = false; }

private:
    bool _isPressed = false;

    ENGINE_CLASS(Control, BuiltInComponent)
};

/// Raises an event when clicked.
class Button : public Control, public ClickHandler {
public:
    SceneEvent<> OnClick;

private:
    void WhenClicked(const PointerEvent&) override;

    ENGINE_CLASS(Button, Control)
};

/// A switch that a click flips.
class Toggle : public Control, public ClickHandler {
public:
    /// Enabled while the toggle is on.
    Ref<Graphic> Checkmark;
    SceneEvent<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises the event at once, and only for a real change.
    void SetIsOn(bool isOn);
    void SetIsOnQuietly(bool isOn);

private:
    void WhenEnabled() override { ShowState(); }
    void WhenClicked(const PointerEvent&) override;
    void ShowState() const;

    bool _isOn = false;

    ENGINE_CLASS(Toggle, Control)
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENGINE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A number in a range, shown as a bar and set by pressing or dragging.
class Slider : public Control, public DragHandler {
public:
    /// Its anchors span the filled part of its parent; if it has an image with a fill method, that is filled instead.
    Ref<RectTransform> FillRect;
    /// Its anchors follow the value across its parent.
    Ref<RectTransform> HandleRect;
    SliderDirection Direction = SliderDirection::LeftToRight;
    bool WholeNumbers = false;
    SceneEvent<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps to the range. Raises the event at once, and only for a real change.
    void SetValue(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    /// The value's place in the range, in 0..1.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_minValue, _maxValue, fraction)); }

private:
    void WhenEnabled() override;
    void WhenPointerDown(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override { MoveTo(event.Position); }
    void MoveTo(Vector2 screenPoint);
    float Constrain(float value) const;
    void ShowValue() const;
    /// Anchors `part` between two fractions of the way along the slider.
    void Span(RectTransform& part, float from, float to) const;
    bool IsVertical() const;
    bool IsReversed() const;

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;

    ENGINE_CLASS(Slider, Control)
};

}  // namespace engine
