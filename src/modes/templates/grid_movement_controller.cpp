/*
 * Tweens the body to a target and reports the stages of the move through events. MoveTo does not
 * stop a move in progress, so callers wait for OnMovementFinish before the next one. Unsetup ends
 * the routine, and the events still due are then not raised.
 */
#include "modes/templates/grid_movement_controller.h"

namespace vantric {

ENGINE_DESCRIBE(GenericGridMovementController, MoveCurve, OnMovementStart, OnMovementStop, Speed, MoveDelay, MoveTo,
                Unsetup, ENGINE_OWN(_myRigidbody), _playerMoveSpeed, _delayBeforeNextMove)

void GenericGridMovementController::MoveTo(engine::Vector3 endPos, SwipeDirection dir, float distance) {
    OnMovementStart.Invoke();
    _moveCRT = StartRoutine("MoveCRT", MoveCRT(endPos, dir, distance));
}

void GenericGridMovementController::Unsetup() {
    if (_moveCRT) _moveCRT.Stop();
}

engine::Routine GenericGridMovementController::MoveCRT(engine::Vector3 endPos, SwipeDirection dir, float distance) {
    // At the default speed of 5, a move of 3 cells takes 0.6 s, and the finish follows 0.15 s
    // later.
    const float duration = distance / _playerMoveSpeed;
    _myRigidbody->TweenPosition(endPos, duration).SetEase(MoveCurve);
    co_await engine::Seconds(duration);
    OnMovementStop.Invoke();
    OnMovementStopDirection.Invoke(dir);
    co_await engine::Seconds(_delayBeforeNextMove);
    OnMovementFinish.Invoke();
}

}  // namespace vantric
