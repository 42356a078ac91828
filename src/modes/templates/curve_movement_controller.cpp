/*
 * Moves a body along a curve by distance, turning that distance into the curve's fraction through
 * a table measured at Setup. Setup has to come first, since the ribbon is reached through the
 * level builder it stores. From then on EachFrame picks one of two phases: Run advances the
 * distance until the fraction reaches 1, then RunOut carries the body straight on from the curve's
 * end for a set time. The sideways offset is kept apart from the distance and is applied at
 * placement in both phases.
 */
#include "modes/templates/curve_movement_controller.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(GenericCurveMovementController, ENGINE_OWN(_myRigidbody), ENGINE_OWN(_myTransform),
                _curveAlignedTransformCenteredPosition, _curveAlignedTransformRotation, _xDeltaFactor, _xLimits,
                _initialUnitSpeed, _unitSpeed, _canSwerveAfterFinishLine, _isMovingForwardAfterFinishLine,
                _movementSpeedAfterFinishLine, _movementTimeAfterFinishLineConstant,
                _movementTimeAfterFinishLineSlowdownToStop, _canMove, _canUpdate, _levelController, _xCurrent,
                _tCurrent, _currentMovementTimeAfterFinishLine, _postFinishLineForward, _tSpeedFactor, _distanceCurrent,
                _sampleCount, OnStopped, OnReachTrackEnd, InitialUnitSpeed, UnitSpeed, CanUpdate, XCurrent,
                DistanceCurrent, Setup, MoveDeltaXLocal, UpdateToDistance, Stop)

void GenericCurveMovementController::Setup(engine::Ref<TrackLevelBuilder> levelController) {
    _levelController = levelController;
    _xCurrent = 0;
    _tCurrent = 0;
    _postFinishLineForward = 0;
    // A speed given through SetUnitSpeed before this call is lost here; set it after Setup.
    _unitSpeed = _initialUnitSpeed;
    OnProgressChanged.Invoke(0);
    PlaceOnTrack();

    _canUpdate = true;
    _distanceCurrent = 0;
    _tLengthList = Ribbon().MeasureDistances(_sampleCount);
    // The measuring has logged why it could not measure; the runner stays where it was put.
    if (_tLengthList.IsEmpty()) {
        _canUpdate = false;
        return;
    }
    // The table ends at the same length that SetDistance clamps to. Run leaves the track only when
    // the fraction looked up there reaches 1.
    _tLengthList.EndAt(Ribbon().TotalLength);
    _canMove = true;
    _isMovingForwardAfterFinishLine = false;
}

void GenericCurveMovementController::MoveDeltaXLocal(float xDelta) {
    _canMove = true;
    // With the default factor of 8, a delta of 0.1 at offset 2 asks for 2.8 and is held at the
    // default limit of 2.5.
    SetXCurrent(_xCurrent + _xDeltaFactor * xDelta);
}

void GenericCurveMovementController::UpdateToDistance(float newDistance) {
    SetDistance(newDistance);
    PlaceOnTrack();
}

void GenericCurveMovementController::Stop() {
    _canMove = false;
    // The run-out ignores _canMove, so this flag is what halts it. It also keeps MoveDeltaXLocal
    // from setting a stopped body going again.
    _canUpdate = false;
    OnStopped.Invoke();
}

void GenericCurveMovementController::EachFrame() {
    if (!_canUpdate) return;
    if (_isMovingForwardAfterFinishLine) {
        RunOut();
    } else if (_canMove) {
        Run();
    }
}

void GenericCurveMovementController::Run() {
    SetDistance(_distanceCurrent + engine::Time::Delta() * _tSpeedFactor * _unitSpeed);
    OnProgressChanged.Invoke(_tCurrent);
    PlaceOnTrack();
    if (_tCurrent < 1) return;
    _isMovingForwardAfterFinishLine = true;
    _currentMovementTimeAfterFinishLine = 0;
}

void GenericCurveMovementController::RunOut() {
    const float duration = _movementTimeAfterFinishLineConstant + _movementTimeAfterFinishLineSlowdownToStop;
    if (_currentMovementTimeAfterFinishLine >= duration) {
        OnMovementSpeedFactorChanged.Invoke(0);
        // Cleared before the event, so a listener that calls Setup keeps the updating it switches
        // on.
        _canUpdate = false;
        OnReachTrackEnd.Invoke();
        return;
    }
    _postFinishLineForward += RunOutSpeed() * engine::Time::Delta();
    PlaceBeyondEnd();
    _currentMovementTimeAfterFinishLine += engine::Time::Delta();
}

float GenericCurveMovementController::RunOutSpeed() {
    const float slowingTime = _currentMovementTimeAfterFinishLine - _movementTimeAfterFinishLineConstant;
    if (slowingTime < 0) return _movementSpeedAfterFinishLine;
    // The divisor cannot be 0 here, because RunOut would already have ended. With 1 s at full
    // speed, 2 s of slowing and a speed of 10, the moment 2 s into the run-out gives a share of
    // 0.5 and a speed of 5.
    const float speed =
        engine::Lerp(_movementSpeedAfterFinishLine, 0, slowingTime / _movementTimeAfterFinishLineSlowdownToStop);
    OnMovementSpeedFactorChanged.Invoke(engine::Clamp01(speed / _unitSpeed));
    return speed;
}

void GenericCurveMovementController::SetDistance(float distance) {
    _distanceCurrent = engine::Clamp(distance, 0, Ribbon().TotalLength);
    _tCurrent = _tLengthList.FractionAt(_distanceCurrent);
}

void GenericCurveMovementController::PlaceOnTrack() {
    Vector3 normal;
    Vector3 forward;
    const Vector3 middle = Ribbon().GetPositionForwardNormalForT(_tCurrent, normal, forward);
    _curveAlignedTransformCenteredPosition->SetPosition(middle);
    PlaceBody(middle + Cross(normal, forward).Normalized() * _xCurrent, forward);
}

void GenericCurveMovementController::PlaceBeyondEnd() {
    Vector3 normal;
    Vector3 forward;
    const Vector3 end = Ribbon().GetPositionForwardNormalForT(1, normal, forward);
    PlaceBody(end + Cross(normal, forward) * _xCurrent + forward * _postFinishLineForward, forward);
}

// Leaves the centred transform's position alone: PlaceOnTrack sets it, so during the run-out it
// stays where the track phase last put it and only turns.
void GenericCurveMovementController::PlaceBody(Vector3 position, Vector3 forward) {
    _myRigidbody->SetPosition(position);
    _myTransform->SetPosition(position);
    _curveAlignedTransformCenteredPosition->SetForward(forward);
    _curveAlignedTransformRotation->SetForward(forward);
}

}  // namespace vantric
