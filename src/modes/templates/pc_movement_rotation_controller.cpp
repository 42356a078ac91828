/*
 * Flies a transform once a frame from the keys and the pointer. The turn comes first, so that the
 * same frame's step already follows the new view. The keys give a velocity in the target's own
 * space, which is turned into a world step; the shift time and last pointer position carry over
 * between frames.
 */
#include "modes/templates/pc_movement_rotation_controller.h"

#include "engine/input/input.h"

namespace vantric {

using engine::Input;
using engine::Key;
using engine::PointerButton;
using engine::Vector3;

ENGINE_DESCRIBE(PCMovementRotationController, ENGINE_OWN(TargetTransform), RightClickMustBeDown, MainSpeed, ShiftAdd,
                MaxShift, CamSensitivity)
ENGINE_DESCRIBE(TimeScaleTest)

void PCMovementRotationController::EachFrame() {
    Turn();
    const Vector3 velocity = Velocity(KeyInput());
    engine::Transform& target = *TargetTransform;
    // Noted before the step, so that space can undo its vertical part alone.
    const float height = target.Position().y;
    target.SetPosition(target.Position() + target.TransformDirection(velocity * engine::Time::Delta()));
    if (Input::IsHeld(Key::Space)) target.SetPosition(target.Position().WithY(height));
}

void PCMovementRotationController::Turn() {
    const Vector3 pointer = engine::ToVector3(Input::PointerPosition());
    if (!RightClickMustBeDown) {
        _lastMousePosition = pointer;
        return;
    }
    if (!Input::IsHeld(PointerButton::Right)) return;
    // The frame of the press only notes the pointer, so the view does not jump.
    if (!Input::WasPressed(PointerButton::Right)) {
        const Vector3 moved = pointer - _lastMousePosition;
        const Vector3 euler = TargetTransform->Euler();
        // At 0.25, a drag of 40 pixels to the right adds 10 degrees of yaw.
        TargetTransform->SetEuler({euler.x - moved.y * CamSensitivity, euler.y + moved.x * CamSensitivity, 0});
    }
    _lastMousePosition = pointer;
}

Vector3 PCMovementRotationController::KeyInput() const {
    const auto held = [](Key key) { return Input::IsHeld(key) ? 1.0f : 0.0f; };
    return {held(Key::D) - held(Key::A), held(Key::E) - held(Key::Q), held(Key::W) - held(Key::S)};
}

Vector3 PCMovementRotationController::Velocity(Vector3 input) {
    if (!Input::IsHeld(Key::LeftShift)) {
        // The boost fades by halves: a shift time of 4 falls to 2, then rests at 1.
        _totalShiftTime = engine::Clamp(_totalShiftTime * 0.5f, 1, 1000);
        return input * MainSpeed;
    }
    _totalShiftTime += engine::Time::Delta();
    const auto boosted = [this](float axis) {
        // This replaces MainSpeed rather than multiplying it. By default a held axis starts near
        // 25 and meets the limit of 100 at a shift time of 4, after about 3 seconds.
        return engine::Clamp(axis * _totalShiftTime * ShiftAdd, -MaxShift, MaxShift);
    };
    return {boosted(input.x), boosted(input.y), boosted(input.z)};
}

}  // namespace vantric
