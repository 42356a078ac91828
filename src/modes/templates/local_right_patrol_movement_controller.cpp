/*
 * Runs the patrol as one routine, CRT, which starts when the component is enabled and alternates a
 * right and a left leg until it is stopped. Leg lengths come from the offsets, while each leg's
 * starting point is read from the body or, without one, from the transform. Each step goes through
 * SetPosition, which moves either the transform or the body.
 */
#include "modes/templates/local_right_patrol_movement_controller.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(LocalRightPatrolMovementController, Stop, SetPosition, OnGameOver, ENGINE_OWN(_myRigidbody),
                ENGINE_OWN(_transform), _useTransform, _initialX, _minX, _maxX, _speed, _stopOnWin, _pauseDelay,
                _useFixedUpdateWait, _cacheInitialX)

void LocalRightPatrolMovementController::SetPosition(Vector3 position) {
    if (_useTransform) return _transform->SetPosition(position);
    _myRigidbody->MovePosition(position);
}

void LocalRightPatrolMovementController::OnGameOver(int) {
    Stop();
}

void LocalRightPatrolMovementController::WhenEnabled() {
    // Taken once, before CRT starts: Face turns the transform during the patrol, so its own right
    // direction would turn with it.
    _right = _transform->Right();
    if (_stopOnWin) {
        GameplayManager::Instance()->OnGameOver.AddListener(this, &LocalRightPatrolMovementController::OnGameOver);
    }
    // Must come before the routine starts, as CRT copies _initialX into its first start offset.
    if (_cacheInitialX) _initialX = _transform->Position().x;
    StartRoutine("CRT", CRT());
}

void LocalRightPatrolMovementController::WhenDisabled() {
    // The manager may be gone by now, so it is checked first. The listener is removed whatever
    // _stopOnWin says.
    if (const auto manager = GameplayManager::Instance()) {
        manager->OnGameOver.RemoveListener(this, &LocalRightPatrolMovementController::OnGameOver);
    }
}

engine::Routine LocalRightPatrolMovementController::CRT() {
    float start = _initialX;
    while (true) {
        bool waited = false;
        for (const bool isRightLeg : {true, false}) {
            Face(isRightLeg ? _right : -_right);
            // With limits -2 and 2, speed 2 and a start at 0, the first right leg covers 2 units
            // in 1 s and the left leg 4 units in 2 s.
            const float duration = (isRightLeg ? _maxX - start : _maxX - _minX) / _speed;
            const Vector3 from = BodyPosition();
            const Vector3 to = from + _right * (isRightLeg ? _maxX - start : _minX - _maxX);
            // The time advances after the wait, so it adds the delta of the frame or physics step
            // in which the routine resumes.
            for (float t = 0; t < duration; t += engine::Time::Delta()) {
                SetPosition(from + (to - from) * engine::Clamp01(t / duration));
                waited = true;
                co_await StepWait();
            }
            // The loop ends before it has placed the object at the full duration, so this sets the
            // exact end. It also covers a leg of no duration, for which the loop never runs.
            SetPosition(to);
            if (_pauseDelay > 0) {
                waited = true;
                co_await engine::Seconds(_pauseDelay);
            }
        }
        Face(_right);
        // The left leg ended at the lower limit, so from the second round on a right leg spans the
        // whole range.
        start = _minX;
        // A round of legs that take no time, without rests, would otherwise never let the frame end.
        if (!waited) co_await StepWait();
    }
}

engine::Wait LocalRightPatrolMovementController::StepWait() const {
    return _useFixedUpdateWait ? engine::NextPhysicsStep() : engine::NextFrame();
}

void LocalRightPatrolMovementController::Face(Vector3 direction) {
    const auto look = engine::Quaternion::LookRotation(direction);
    if (_myRigidbody) _myRigidbody->SetRotation(look);
    _transform->SetRotation(look);
}

Vector3 LocalRightPatrolMovementController::BodyPosition() const {
    return _myRigidbody ? _myRigidbody->Position() : _transform->Position();
}

}  // namespace vantric
