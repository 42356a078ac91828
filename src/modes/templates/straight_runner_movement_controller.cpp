/*
 * Moves a body forward on each physics step and sideways on request. Both paths start from the
 * body's present position and end in MoveBodyTo.
 */
#include "modes/templates/straight_runner_movement_controller.h"

namespace vantric {

ENGINE_DESCRIBE(GenericStraightRunnerMovementController, ENGINE_OWN(_rigidbody), ENGINE_OWN(_transform), _speed,
                _moveFactor, _xRange, _canMove, _selfCallPhysicsStep, Speed, PositionZ, PositionX, PositionXNormalized,
                Setup, Stop, Move, CustomPhysicsStep)

void GenericStraightRunnerMovementController::Setup() {
    _canMove = true;
    OnXPositionChangedNormalized.Invoke(0.5f);
}

void GenericStraightRunnerMovementController::Move(float deltaX) {
    const engine::Vector3 position = _rigidbody->Position();
    // With a range of -2 to 2, a body at 1.5 asked to move by 1 stops at 2.
    const float x = engine::Clamp(position.x + _moveFactor * deltaX, _xRange.x, _xRange.y);
    MoveBodyTo(position.WithX(x));
    // Pushing on against the edge changes nothing, so it raises no event.
    if (x != position.x) OnXPositionChangedNormalized.Invoke(engine::InverseLerp(_xRange.x, _xRange.y, x));
}

void GenericStraightRunnerMovementController::CustomPhysicsStep() {
    if (!_canMove || !_rigidbody) return;
    // A speed of 5 and a step of 0.02 seconds advance the body by 0.1.
    MoveBodyTo(_rigidbody->Position() + engine::Vector3::Forward * (_speed * engine::Time::Step()));
}

void GenericStraightRunnerMovementController::EachPhysicsStep() {
    if (_selfCallPhysicsStep) CustomPhysicsStep();
}

void GenericStraightRunnerMovementController::MoveBodyTo(engine::Vector3 position) {
    _rigidbody->MovePosition(position);
    // Velocity is cleared so that speed picked up from collisions or gravity does not add to the
    // set movement.
    _rigidbody->SetVelocity({});
}

}  // namespace vantric
