/*
 * Moves the knob within a circle round a cached centre and derives DeltaOffset from where it
 * lands. Drags on the knob and calls from other code share CustomDrag, which measures from
 * _startPos, so CachePosition must be called again whenever the base moves.
 */
#include "core/services/joystick_controller.h"

namespace vantric {

ENGINE_DESCRIBE(JoystickController, MovementRange, AxesToUse, UseOnlyCustomDrag, DeltaOffset, CachePosition, CustomDrag,
                ResetDrag, UpdateVirtualAxes, CreateVirtualAxes)

void JoystickController::WhenEnabled() {
    // Centred before CachePosition, which would otherwise take a displaced knob as the centre.
    GetTransform().SetLocalPosition({});
    CreateVirtualAxes();
    CachePosition();
}

void JoystickController::WhenDragged(const engine::PointerEvent& event) {
    if (!UseOnlyCustomDrag) CustomDrag(event.Position);
}

void JoystickController::CustomDrag(engine::Vector2 newPosition) {
    const engine::Vector2 pull = newPosition - _startPos.XY();
    const engine::Vector3 offset{_useX ? std::trunc(pull.x) : 0, _useY ? std::trunc(pull.y) : 0, 0};
    // Limits the length and keeps the direction: with a range of 100, a pull of (300, 400) puts
    // the knob at (60, 80) and DeltaOffset at (-0.6, 0.8).
    const engine::Vector3 knob = _startPos + engine::ClampLength(offset, static_cast<float>(MovementRange));
    GetTransform().SetPosition(knob);
    UpdateVirtualAxes(knob);
}

void JoystickController::UpdateVirtualAxes(engine::Vector3 value) {
    const engine::Vector2 offset{_startPos.x - value.x, value.y - _startPos.y};
    DeltaOffset = MovementRange > 0 ? offset / static_cast<float>(MovementRange) : engine::Vector2::Zero;
}

void JoystickController::CreateVirtualAxes() {
    _useX = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyHorizontal;
    _useY = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyVertical;
}

}  // namespace vantric
