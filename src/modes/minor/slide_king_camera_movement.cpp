/*
 * Places the camera after each frame in a fixed order: the focus moves towards the car, the
 * heading turns by how the focus moved, and the camera is set back from the focus along its view.
 * The focus point and orbit angles carry over from frame to frame, so each frame continues from
 * the last one's result.
 */
#include "modes/minor/slide_king_camera_movement.h"

namespace vantric {

using engine::Quaternion;
using engine::Vector3;

ENGINE_DESCRIBE(SlideKingCameraMovement, ObjectToFollow, _distance, _focusCentering, _focusRadius, _rotationSpeed,
                _minVerticalAngle, _maxVerticalAngle, _alignSmoothRange, _focusPoint, _previousFocusPoint, _orbitAngles,
                _heightModifier)

namespace {

/// `current` turned towards `target` by at most `step` degrees, the shorter way.
float TurnTowards(float current, float target, float step) {
    // From 350 towards 10 the delta is 20, so a step of 15 gives 365, which ClampedRotation brings
    // back to 5.
    const float delta = engine::DeltaAngle(current, target);
    if (std::abs(delta) <= step) return current + delta;
    return current + (delta > 0 ? step : -step);
}

}  // namespace

engine::Routine SlideKingCameraMovement::WaitForStart(float sec) {
    co_await engine::Seconds(sec);
    co_await engine::NextFrame();
}

void SlideKingCameraMovement::BeforeFirstFrame() {
    if (!ObjectToFollow) return;
    GetTransform().SetPosition(ObjectToFollow->Position() - ObjectToFollow->Forward() * _distance);
    _focusPoint = ObjectToFollow->Position();
    GetTransform().SetLocalRotation(Quaternion::Euler(_orbitAngles.x, _orbitAngles.y, 0));
}

void SlideKingCameraMovement::AfterFrame() {
    if (!ObjectToFollow) return;
    MoveFocus();
    // While the focus rests the last rotation stays, so the pitch limits apply only in frames
    // where it travels.
    const Quaternion rotation = TurnHeading() ? ClampedRotation() : GetTransform().LocalRotation();
    const Vector3 look = rotation * Vector3::Forward;
    GetTransform().SetPositionAndRotation(_focusPoint + Vector3::Up * _heightModifier - look * _distance, rotation);
}

void SlideKingCameraMovement::MoveFocus() {
    _previousFocusPoint = _focusPoint;
    const Vector3 car = ObjectToFollow->Position();
    if (_focusRadius <= 0) {
        _focusPoint = car;
        return;
    }
    const float gap = engine::Distance(car, _focusPoint);
    // Pulls the focus to the edge of the radius: with a radius of 1 and the car 4 away, it ends 1
    // from the car.
    if (gap > _focusRadius) _focusPoint = car + (_focusPoint - car) * engine::Clamp01(_focusRadius / gap);
    if (gap > 0.01f && _focusCentering > 0) {
        // The power makes the pull independent of the frame rate. A centering of 0.25 leaves 0.75
        // of the gap after a second.
        const float left = std::pow(1 - _focusCentering, engine::Time::Delta());
        _focusPoint = car + (_focusPoint - car) * engine::Clamp01(left);
    }
}

bool SlideKingCameraMovement::TurnHeading() {
    const engine::Vector2 moved = (_focusPoint - _previousFocusPoint).XZ();
    const float movedSquared = moved.LengthSquared();
    // Besides ignoring jitter, this keeps the division by the length below away from zero.
    if (movedSquared < 0.0001f) return false;
    // Rounding could push the ratio just past 1, where acos gives NaN. The angle covers only half
    // a circle, so a negative x is mirrored: 90 becomes 270.
    const float along = std::acos(engine::Clamp(moved.y / moved.Length(), -1, 1)) * engine::RadiansToDegrees;
    const float heading = moved.x < 0 ? 360 - along : along;
    const float delta = std::abs(engine::DeltaAngle(_orbitAngles.y, heading));
    float step = _rotationSpeed * std::min(engine::Time::RealDelta(), movedSquared);
    // With a range of 30, a heading 15 degrees off turns at half the step. A range of 0 enters
    // neither branch, so nothing is divided by it.
    if (delta < _alignSmoothRange) {
        step *= delta / _alignSmoothRange;
    } else if (180 - delta < _alignSmoothRange) {
        step *= (180 - delta) / _alignSmoothRange;
    }
    _orbitAngles.y = TurnTowards(_orbitAngles.y, heading, step);
    return true;
}

Quaternion SlideKingCameraMovement::ClampedRotation() {
    _orbitAngles.x = engine::Clamp(_orbitAngles.x, _minVerticalAngle, _maxVerticalAngle);
    if (_orbitAngles.y < 0) {
        _orbitAngles.y += 360;
    } else if (_orbitAngles.y >= 360) {
        _orbitAngles.y -= 360;
    }
    return Quaternion::Euler(_orbitAngles.x, _orbitAngles.y, 0);
}

}  // namespace vantric
