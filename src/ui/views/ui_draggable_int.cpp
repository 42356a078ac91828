/*
 * Turns a held pointer into a clamped number. A press records the position and the value, and each
 * frame until the release maps the pointer to a new value. Straight drags are measured from the
 * press as a whole, while radial ones add up the turn since the last frame. Both end in
 * ChangeValue, which limits, prints and announces the result.
 */
#include "ui/views/ui_draggable_int.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"

namespace vantric {

using engine::Vector2;

ENGINE_DESCRIBE(UIDraggableInt, MinimumValue, MaximumValue, ValueDeltaInWidth, Text, CurrentValue, UseDistanceCurve,
                DistanceCurve, MaxCurveDistanceWidthPercentage, AnglesPerValue, DistanceMode, DecimalCount, ChangeValue)

void UIDraggableInt::ChangeValue(float newValue) {
    CurrentValue = engine::Clamp(newValue, MinimumValue, MaximumValue);
    Text->SetText(engine::ToFixed(CurrentValue, DecimalCount));
    // Raised on every call, even if the value stayed the same, and so on each frame of a held
    // drag.
    OnValueChanged.Invoke(CurrentValue);
}

void UIDraggableInt::WhenEnabled() {
    // A release while disabled would go unnoticed, so an old press is dropped.
    _isPressed = false;
    ChangeValue(CurrentValue);
}

void UIDraggableInt::WhenPointerDown(const engine::PointerEvent&) {
    // A second finger is not the pointer, whose release ends the drag.
    _isPressed = engine::Input::IsHeld();
    _pressedPosition = engine::Input::PointerPosition();
    _lastAppliedPosition = _pressedPosition;
    _pressedValue = CurrentValue;
}

void UIDraggableInt::EachFrame() {
    // Checked before the pointer is read, so the frame of the release changes nothing.
    if (engine::Input::WasReleased()) _isPressed = false;
    if (!_isPressed) return;
    if (DistanceMode == DistanceType::RadialCW) {
        TurnTo(engine::Input::PointerPosition());
    } else {
        DragTo(engine::Input::PointerPosition());
    }
}

void UIDraggableInt::TurnTo(Vector2 pointer) {
    const auto angleOf = [&](Vector2 position) {
        const Vector2 arm = position - _pressedPosition;
        return std::atan2(arm.y, arm.x) * engine::RadiansToDegrees;
    };
    // The shorter way round is taken: from 170 to -170 degrees is a turn of 20, not -340. Adding
    // up such small turns lets a drag go round more than once.
    const float turn = engine::DeltaAngle(angleOf(_lastAppliedPosition), angleOf(pointer));
    _lastAppliedPosition = pointer;
    ChangeValue(CurrentValue + turn * AnglesPerValue);
}

void UIDraggableInt::DragTo(Vector2 pointer) {
    const auto width = static_cast<float>(engine::Screen::Width());
    float distance = DistanceOf(pointer - _pressedPosition);
    if (UseDistanceCurve) {
        // With 0.5 and a screen 1000 wide, a drag of 250 reaches the middle of the curve. The sign
        // stays with the distance.
        const float reach = engine::Clamp01(std::abs(distance) / (MaxCurveDistanceWidthPercentage * width));
        distance *= DistanceCurve.Evaluate(reach);
    }
    // Whole steps only, rounded down: with a delta of 2, a drag of 750 on a width of 1000 gives
    // 1.5 and adds 1, while -750 takes off 2.
    ChangeValue(_pressedValue + std::floor(ValueDeltaInWidth * distance / width));
}

float UIDraggableInt::DistanceOf(Vector2 drag) const {
    switch (DistanceMode) {
        case DistanceType::Vertical: return drag.y;
        case DistanceType::Horizontal: return drag.x;
        // The length along the diagonal: (30, 40) counts as about 49.5, and (30, -30) as 0.
        case DistanceType::Both: return engine::Dot(drag, Vector2::One.Normalized());
        default: return 0;
    }
}

}  // namespace vantric
