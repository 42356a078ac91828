/*
 * Moves a camera transform towards a target, either after each frame or at each physics step, as
 * UseLateUpdate selects. UpdatePosition checks whether following is allowed and calls Apply, which
 * asks AdvanceGoal for the place to go and then jumps or eases there. MaxPositionReached carries
 * the farthest goal from one call to the next, for axes that must not move back. The rotation
 * correction is a separate routine that writes to RotationFollowTransform.
 */
#include "core/services/follow_target_transform_controller.h"

#include "core/util/timed_loop.h"

namespace vantric {

using engine::Quaternion;
using engine::Vector3;

ENGINE_DESCRIBE(FollowTargetTransformController, _target, ENGINE_STORED(Target, _target), CameraTransform,
                CameraFollowLerpSpeed, UseLateUpdate, IsInstant, UsePositionOffset, PositionOffset, UseRotationFollow,
                RotationFollowTransform, RotationFollowAngleOffset, CorrectRotation, CorrectRotationTime,
                CorrectRotationCurve, FollowMode, CanMoveBackInX, CanMoveBackInY, CanMoveBackInZ, MaxPositionReached,
                Apply, ApplyInstant, UpdatePosition, ApplyRotationCorrection)

namespace {

/// `goal` on the followed axes, `current` on the others.
Vector3 OnFollowedAxes(FollowType mode, Vector3 goal, Vector3 current) {
    switch (mode) {
        case FollowType::AllAxes: break;
        case FollowType::YZ: return goal.WithX(current.x);
        case FollowType::XZ: return goal.WithY(current.y);
        case FollowType::XY: return goal.WithZ(current.z);
        // The single-axis modes work the other way round: they start from the present position and
        // replace one coordinate.
        case FollowType::X: return current.WithX(goal.x);
        case FollowType::Y: return current.WithY(goal.y);
        case FollowType::Z: return current.WithZ(goal.z);
    }
    return goal;
}

// With a farthest value of 5, a goal of 3 is raised to 5, while a goal of 7 passes and becomes the
// new farthest. Back therefore means towards smaller coordinates.
void KeepFromFallingBack(float& goal, float& farthest) {
    farthest = std::max(goal, farthest);
    goal = farthest;
}

}  // namespace

void FollowTargetTransformController::SetTarget(engine::Ref<engine::Transform> target) {
    _target = target;
    // Starts the record afresh, or a new target behind the old one's farthest point would not be
    // followed on the locked axes.
    if (target) MaxPositionReached = target->Position();
}

void FollowTargetTransformController::Setup() {
    BaseClass::Setup();
    if (_target) CameraTransform->SetPosition(_target->Position());
}

void FollowTargetTransformController::Stop() {
    BaseClass::Stop();
    // The correction runs as its own routine and would otherwise go on turning the transform after
    // the stop.
    StopRoutine("CorrectRotationCRT");
}

void FollowTargetTransformController::AfterFrame() {
    if (UseLateUpdate) UpdatePosition();
}

void FollowTargetTransformController::EachPhysicsStep() {
    if (!UseLateUpdate) UpdatePosition();
}

void FollowTargetTransformController::UpdatePosition() {
    // Apply itself has no such check, so calling it directly moves the camera at any time.
    if (IsSelfUpdating || IsUpdatingInGameplay()) Apply(IsInstant);
}

void FollowTargetTransformController::Apply(bool isInstant) {
    if (!_target) return;
    const Vector3 goal = AdvanceGoal();
    // The share is of the remaining gap: speed 5 and a delta of 0.02 close a tenth of it per call.
    const float share = CameraFollowLerpSpeed * engine::Time::Delta();
    CameraTransform->SetPosition(isInstant ? goal : engine::Lerp(CameraTransform->Position(), goal, share));
    if (UseRotationFollow) {
        // The offset is on the right of the product, so it turns about the target's own axes.
        RotationFollowTransform->SetRotation(_target->Rotation() * Quaternion::Euler(RotationFollowAngleOffset));
    }
}

// Each call can raise MaxPositionReached, so this is not a plain query.
Vector3 FollowTargetTransformController::AdvanceGoal() {
    const Vector3 wanted = _target->Position() + (UsePositionOffset ? PositionOffset : Vector3::Zero);
    // Axes that are not followed carry the camera's own coordinate into the checks below.
    Vector3 goal = OnFollowedAxes(FollowMode, wanted, CameraTransform->Position());
    if (!CanMoveBackInX) KeepFromFallingBack(goal.x, MaxPositionReached.x);
    if (!CanMoveBackInY) KeepFromFallingBack(goal.y, MaxPositionReached.y);
    if (!CanMoveBackInZ) KeepFromFallingBack(goal.z, MaxPositionReached.z);
    return goal;
}

engine::Routine FollowTargetTransformController::CorrectRotationCRT() {
    // Read once, so each step blends from the same start and not from the previous step's result.
    const Quaternion start = RotationFollowTransform->Rotation();
    const Quaternion end = Quaternion::Euler(CorrectRotation);
    for (TimedLoop loop(CorrectRotationTime); loop.IsRunning(); co_await engine::NextFrame()) {
        RotationFollowTransform->SetRotation(engine::Slerp(start, end, CorrectRotationCurve.Evaluate(loop.Progress())));
        loop.Advance();
    }
    // Ends exactly on the wanted rotation, whatever the curve gives at its end.
    RotationFollowTransform->SetRotation(end);
}

}  // namespace vantric
