/*
 * Turns transforms towards a target, or into line with its forward direction, by writing their
 * rotation again in a recurring hook. Two of the components can take their target from the
 * `CameraManager`. The last one has no target transform: it blends from a stored rotation towards
 * identity by a factor set from outside.
 */
#include "effects/transform/facing.h"

#include "core/services/camera_manager.h"

namespace vantric {

ENGINE_DESCRIBE(LookRotationToTarget, AlignmentAxis, CustomAxis, SourceTransform, TargetTransform, RotationOffset)
ENGINE_DESCRIBE(ObjectLookAt, LookAtObject, LookAt)
ENGINE_DESCRIBE(RotateToMainCamera, _transformToRotate, _targetTransform)
ENGINE_DESCRIBE(RotateToTarget, SourceTransform, TargetTransform)
ENGINE_DESCRIBE(CustomBillboardController, _myTransform, _targetTransform, _yScale, _minXAngle, _debugEulerAngles)
ENGINE_DESCRIBE(RotateToTransformByFloatFactorController, ENGINE_OWN(_transform), _rotationFactorToTarget, _lastFactor,
                _currentFactor, _lerpSpeed, UpdateFactor)

void LookRotationToTarget::EachFrame() {
    if (!SourceTransform || !TargetTransform) return;
    const engine::Vector3 normal = PlaneNormal();
    const engine::Vector3 source = SourceTransform->Position();
    // Takes out the part of the way that lies along the normal: with the Z plane, (3, 4, 5)
    // becomes (3, 4, 0).
    SourceTransform->LookAt(source + engine::ProjectOnPlane(TargetTransform->Position() - source, normal), normal);
    // Keeps only the local z turn of that look; x and y become 0, so the sprite stays flat in its
    // parent's space.
    SourceTransform->SetLocalEuler({0, 0, SourceTransform->LocalEuler().z + RotationOffset});
}

engine::Vector3 LookRotationToTarget::PlaneNormal() const {
    switch (AlignmentAxis) {
        case AllignmentAxis::X: return engine::Vector3::Right;
        case AllignmentAxis::Y: return engine::Vector3::Up;
        case AllignmentAxis::Z: return engine::Vector3::Forward;
        default: return CustomAxis;
    }
}

void RotateToMainCamera::WhenEnabled() {
    // Replaces the stored target at each enabling.
    _targetTransform = CameraManager::Instance()->CameraTransform;
}

void RotateToTarget::AfterFrame() {
    // Tried again in each frame for as long as there is no target.
    if (!TargetTransform) TargetTransform = CameraManager::Instance()->CameraTransform;
    if (SourceTransform && TargetTransform) SourceTransform->SetForward(TargetTransform->Forward());
}

void CustomBillboardController::AfterFrame() {
    if (!_myTransform || !_targetTransform) return;
    // Scales the target's world height, not its height above the billboard: with 0.5, a target at
    // 4 is aimed at as if at 2.
    const engine::Vector3 aim = engine::Scale(_targetTransform->Position(), {1, _yScale, 1});
    _debugEulerAngles = engine::Quaternion::LookRotation(aim - _myTransform->Position()).EulerAngles();
    // With a limit of 330, a pitch of 350 stays, while 300 and 10 both become 330.
    _myTransform->SetEuler(_debugEulerAngles.WithX(std::max(_minXAngle, _debugEulerAngles.x)));
}

void RotateToTransformByFloatFactorController::EachFrame() {
    // At a speed of 0.5, going from -1 to 1 takes 4 seconds.
    _currentFactor = engine::MoveTowards(_currentFactor, _lastFactor, _lerpSpeed * engine::Time::Delta());
    const float straightness = _currentFactor * _rotationFactorToTarget;
    // Starts from the stored rotation and not the present one, so the result depends on the factor
    // alone and does not build up over frames.
    _transform->SetLocalRotation(engine::Slerp(_initialLocalRotation, engine::Quaternion::Identity, straightness));
}

}  // namespace vantric
