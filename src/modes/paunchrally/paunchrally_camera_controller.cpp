/*
 * Keeps the rig on its target each frame while heading and zoom ease after theirs. CustomUpdate
 * runs Follow, which skips a missing target, and then Zoom, which runs regardless. SetZoomFactor
 * sets the goal that Zoom works towards.
 */
#include "modes/paunchrally/paunchrally_camera_controller.h"

namespace vantric {

using engine::Quaternion;
using engine::Vector3;

namespace {

/// Turns a level vector about the vertical towards another by at most so many degrees; its length stays.
Vector3 TurnTowards(Vector3 from, Vector3 to, float maxDegrees) {
    const float angle = engine::SignedAngle(from, to, Vector3::Up);
    // Both ways are limited alike: with -90 degrees to go and 7.2 allowed, it turns by -7.2.
    const float turn = std::clamp(angle, -maxDegrees, maxDegrees);
    return Quaternion::AngleAxis(turn, Vector3::Up) * from;
}

}  // namespace

ENGINE_DESCRIBE(PaunchRallyCameraController, CameraFollowRoot, CameraZoomTransform, CameraZoomMin, CameraZoomMax,
                ZoomSpeed, Target, MaxYRotationSpeed, RotationSpeedByAngleOffset, ZoomFactor, CurrentZoom, Snap,
                _currentZoom)

void PaunchRallyCameraController::Setup() {
    BaseClass::Setup();
    // This resets the goal; the current zoom then eases back to 0 at ZoomSpeed.
    _zoomFactor = 0;
}

void PaunchRallyCameraController::CustomUpdate() {
    Follow();
    Zoom();
}

void PaunchRallyCameraController::Snap() {
    CameraFollowRoot->SetPositionAndRotation(Target->Position(), Quaternion::LookRotation(Target->Forward().WithY(0)));
}

void PaunchRallyCameraController::Follow() {
    if (!Target) return;
    const Vector3 heading = CameraFollowRoot->Forward().WithY(0);
    const Vector3 wanted = Target->Forward().WithY(0);
    const float angle = engine::Angle(heading, wanted);
    // At the default speed and curve, a frame of 0.02 s allows 360 · 1 · 0.02 = 7.2 degrees; a
    // target 90 degrees off feeds the curve 0.5.
    const float maxTurn = MaxYRotationSpeed * RotationSpeedByAngleOffset.Evaluate(angle / 180) * engine::Time::Delta();
    CameraFollowRoot->SetPositionAndRotation(Target->Position(),
                                             Quaternion::LookRotation(TurnTowards(heading, wanted, maxTurn)));
}

void PaunchRallyCameraController::Zoom() {
    _currentZoom = engine::MoveTowards(_currentZoom, _zoomFactor, ZoomSpeed * engine::Time::Delta());
    CameraZoomTransform->SetLocalPosition(CameraZoomMin + (CameraZoomMax - CameraZoomMin) * _currentZoom);
}

}  // namespace vantric
