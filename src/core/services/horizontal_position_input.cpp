/*
 * Applies sideways drags and the keyboard axis to one clamped angle. EachFrame handles drags at
 * once and stores the axis in _axis, which EachPhysicsStep turns into a change for its step. Both
 * go through ChangeBy.
 */
#include "core/services/horizontal_position_input.h"

#include "core/services/current_touch.h"

namespace vantric {

ENGINE_DESCRIBE(HorizontalPositionInput, MinMaxXLimits, UseKeyboardAxisRaw, CurrentValue, InitialValue, Speed,
                TouchInputSpeed, KeyboardInputSpeed, CanUseInput, ResetPosition)

void HorizontalPositionInput::EachFrame() {
    if (!CanUseInput) return;
    _axis = UseKeyboardAxisRaw ? engine::Input::HorizontalAxis() : engine::Input::SmoothHorizontalAxis();

    const auto touch = CurrentTouch();
    if (!touch) return;
    const bool isMove = touch->Phase == engine::TouchPhase::Moved;
    if (isMove) ChangeBy(Speed * TouchInputSpeed * (touch->Position.x - _lastMousePosition.x));
    // A press only stores its position, so the first move is measured from there and not from the
    // previous drag.
    if (isMove || touch->Phase == engine::TouchPhase::Began) _lastMousePosition = engine::ToVector3(touch->Position);
}

void HorizontalPositionInput::EachPhysicsStep() {
    if (CanUseInput && _axis != 0) ChangeBy(Speed * KeyboardInputSpeed * engine::Time::Step() * _axis);
}

void HorizontalPositionInput::ChangeBy(float amount) {
    constexpr float fullTurn = 360;
    CurrentValue = engine::Clamp(CurrentValue + amount, MinMaxXLimits.x, MinMaxXLimits.y);
    // The limits come first, then one turn is taken off: 370 becomes 10 and -360 becomes 0, while
    // 360 stays.
    if (CurrentValue > fullTurn) CurrentValue -= fullTurn;
    if (CurrentValue <= -fullTurn) CurrentValue += fullTurn;
}

}  // namespace vantric
