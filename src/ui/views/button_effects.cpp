/*
 * Gives buttons visible feedback: swapping two objects, shifting an element while it is pressed,
 * or holding an on and off state that survives the press. The first two follow pointer events; the
 * toggle follows its button's click.
 */
#include "ui/views/button_effects.h"

namespace vantric {

ENGINE_DESCRIBE(ButtonPressActivateEffect, _pressedObject, _releasedObject)
ENGINE_DESCRIBE(ButtonPressOffsetEffect, _button, ENGINE_OWN(_targetOffsetTransform), _offset, _initialLocalPosition)
ENGINE_DESCRIBE(ButtonToggleController, ENGINE_OWN(_button), _activeObject, _inactiveObject, _initialIsActive,
                _isActive, OnSetActive, OnSetInactive, OnSetActiveValue, IsActive, ToggleActive, SetActiveValue,
                SetActive, SetInactive)

void ButtonPressActivateEffect::ShowPressed(bool isPressed) const {
    _pressedObject->SetActive(isPressed);
    _releasedObject->SetActive(!isPressed);
}

void ButtonPressOffsetEffect::WhenPointerDown(const engine::PointerEvent&) {
    // Counted from the stored rest position, so repeated presses do not add up. A rest at (5, 20,
    // 0) with the default offset gives (5, 10, 0).
    _targetOffsetTransform->SetLocalPosition(_initialLocalPosition + _offset);
}

void ButtonPressOffsetEffect::WhenPointerUp(const engine::PointerEvent&) {
    _targetOffsetTransform->SetLocalPosition(_initialLocalPosition);
}

void ButtonToggleController::SetIsActive(bool isActive) {
    if (isActive == _isActive) return;
    // Stored before the events, so that their listeners read the new state.
    _isActive = isActive;
    if (_activeObject) _activeObject->SetActive(isActive);
    if (_inactiveObject) _inactiveObject->SetActive(!isActive);
    if (isActive) {
        OnSetActive.Invoke();
    } else {
        OnSetInactive.Invoke();
    }
    OnSetActiveValue.Invoke(isActive);
}

void ButtonToggleController::WhenCreated() {
    // If _initialIsActive is false and _isActive true, this shows the inactive object and raises
    // OnSetInactive, then OnSetActiveValue with false.
    SetIsActive(_initialIsActive);
    _button->OnClick.AddListener(this, &ButtonToggleController::ToggleActive);
}

}  // namespace vantric
