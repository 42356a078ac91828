#pragma once

#include "core/events/value_events.h"
#include "engine/canvas/controls.h"

namespace vantric {

/// Shows one object while its element is pressed, and another while it is not.
class ButtonPressActivateEffect : public engine::Component, public engine::PressHandler {
public:
    engine::Ref<engine::SceneObject> _pressedObject;
    engine::Ref<engine::SceneObject> _releasedObject;

private:
    void WhenCreated() override { ShowPressed(false); }
    void WhenPointerDown(const engine::PointerEvent&) override { ShowPressed(true); }
    void WhenPointerUp(const engine::PointerEvent&) override { ShowPressed(false); }
    void ShowPressed(bool isPressed) const;

    ENGINE_CLASS(ButtonPressActivateEffect, engine::Component)
};

/// Pushes an element aside while its button is pressed.
class ButtonPressOffsetEffect : public engine::Component, public engine::PressHandler {
public:
    /// Kept for scenes; the press is heard on the element itself.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _targetOffsetTransform;
    engine::Vector3 _offset{0, -10, 0};
    /// Where the target rests, in its parent's space.
    engine::Vector3 _initialLocalPosition;

private:
    void WhenCreated() override { _initialLocalPosition = _targetOffsetTransform->LocalPosition(); }
    void WhenPointerDown(const engine::PointerEvent&) override;
    void WhenPointerUp(const engine::PointerEvent&) override;

    ENGINE_CLASS(ButtonPressOffsetEffect, engine::Component)
};

/// A button that switches between two states, and shows an object for each.
class ButtonToggleController : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _activeObject;
    engine::Ref<engine::SceneObject> _inactiveObject;
    /// Taken when it is created; equal to `_isActive`, it switches and raises nothing.
    bool _initialIsActive = true;
    bool _isActive = true;
    engine::SceneEvent<> OnSetActive;
    engine::SceneEvent<> OnSetInactive;
    /// Follows the other two.
    BoolEvent OnSetActiveValue;

    bool IsActive() const { return _isActive; }
    /// Does nothing for the present state.
    void SetIsActive(bool isActive);
    void ToggleActive() { SetIsActive(!_isActive); }
    void SetActiveValue(bool value) { SetIsActive(value); }
    void SetActive() { SetIsActive(true); }
    void SetInactive() { SetIsActive(false); }

private:
    void WhenCreated() override;

    ENGINE_CLASS(ButtonToggleController, engine::Component)
};

}  // namespace vantric
