/*
 * Turns transforms according to how far they, or another transform, moved since the last frame.
 * Each component stores the last position, and TakeTravel reads and renews it in one step, so it
 * must run just once per frame. The first two add a turn to the present rotation, while the third
 * sets a rotation from the heading.
 */
#include "effects/transform/rotation_by_motion.h"

#include "effects/transform/transform_pose.h"

namespace vantric {

namespace {

/// The way from `lastPosition` to the transform, which then becomes the last position.
engine::Vector3 TakeTravel(const engine::Transform& transform, engine::Vector3& lastPosition) {
    const engine::Vector3 position = transform.Position();
    // The exchange hands back the old position while storing the new one: from x = 2 to x = 5
    // gives 3.
    return position - std::exchange(lastPosition, position);
}

}  // namespace

ENGINE_DESCRIBE(RotateByDistance, MyTransform, RotationByDistance, DistanceFactor, UseLocalRotation, LastPosition)
ENGINE_DESCRIBE(RotateByDistanceInDirection, MyTransform, Radius)
ENGINE_DESCRIBE(RotationByDeltaPositionController, ENGINE_OWN(_transformToCachePosition),
                ENGINE_OWN(_transformToRotate), _useInstantRotation, _lerpFactor, _xFactor, _useLocalRotation,
                _ignoreDelay, _targetRotation, _currentRotation, SetRotation)

void RotateByDistance::EachFrame() {
    // The dot product is signed, so backward travel turns the wheel back. With the defaults, 0.5
    // along world z gives 45 degrees about x.
    const float distance = engine::Dot(TakeTravel(*MyTransform, LastPosition), DistanceFactor);
    TransformPose(MyTransform, UseLocalRotation).Turn(RotationByDistance * distance);
}

void RotateByDistanceInDirection::EachFrame() {
    const engine::Vector3 travel = TakeTravel(*MyTransform, _lastPosition);
    // Arc length over radius is the angle in radians: 0.5 travelled on a radius of 0.5 is about 57
    // degrees.
    const float degrees = travel.Length() / Radius * engine::RadiansToDegrees;
    // The axle lies flat and square to the travel: moving along z rolls about x.
    const engine::Vector3 axle = engine::Cross(engine::Vector3::Up, travel);
    MyTransform->Rotate(engine::Quaternion::AngleAxis(degrees, axle), engine::Space::World);
}

void RotationByDeltaPositionController::SetRotation(engine::Quaternion r) {
    TransformPose(_transformToRotate, _useLocalRotation).SetRotation(r);
}

void RotationByDeltaPositionController::EachFrame() {
    const engine::Vector3 travel = TakeTravel(*_transformToCachePosition, _lastPosition);
    const auto heading = engine::Quaternion::LookRotation({travel.x * _xFactor, 0, travel.z});
    _currentIgnoreDelay = std::max(_currentIgnoreDelay - engine::Time::Delta(), 0.0f);
    if (_useInstantRotation) {
        // Starts from no rotation in each frame, so a heading of 80 degrees with a factor of 0.75
        // shows as 60.
        SetRotation(engine::Slerp(engine::Quaternion::Identity, heading, _lerpFactor));
    } else {
        FollowSmoothly(heading);
    }
}

void RotationByDeltaPositionController::FollowSmoothly(engine::Quaternion heading) {
    // Headings that come in before the delay runs out are dropped, which keeps the jitter of
    // single frames out of the target.
    if (_currentIgnoreDelay <= 0) {
        _targetRotation = heading;
        _currentIgnoreDelay = _ignoreDelay;
    }
    _currentRotation = engine::Slerp(_currentRotation, _targetRotation, _lerpFactor * engine::Time::Delta());
    SetRotation(_currentRotation);
}

}  // namespace vantric
