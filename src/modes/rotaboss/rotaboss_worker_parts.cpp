/*
 * Follows a worker's state changes and turns them into animations and scene events. Both
 * components listen to the same OnStateChanged event and read the worker's current task when the
 * state is WorkingOnTask. A task must therefore be set before that state is announced.
 */
#include "modes/rotaboss/rotaboss_worker_parts.h"

namespace vantric {

using StateType = RotaBossWorkerController::StateType;

ENGINE_DESCRIBE(RotaBossWorkerAnimationController, ENGINE_OWN(_workerController),
                ENGINE_OWN_OR_CHILD(_animationController))
ENGINE_DESCRIBE(RotaBossWorkerTaskCategoryController, ENGINE_OWN(_workerController), OnStartedWorkingOnTask,
                OnStoppedWorkingOnTask)

void RotaBossWorkerAnimationController::WhenCreated() {
    _workerController->OnStateChanged.AddListener(this, &RotaBossWorkerAnimationController::OnStateChanged);
}

void RotaBossWorkerAnimationController::OnStateChanged(StateType state) {
    switch (state) {
        case StateType::Idle:
        case StateType::Left:
        case StateType::Stopped: return _animationController->ChangeState("Idle");
        case StateType::InAir: return _animationController->ChangeState("Floating");
        case StateType::WorkingOnTask:
            return _animationController->ChangeState(_workerController->CurrentTask()->ExecutionAnimation());
        // States without a case of their own play the moving animation, so a newly added state
        // does too.
        default: return _animationController->ChangeState("Move");
    }
}

void RotaBossWorkerTaskCategoryController::BeforeFirstFrame() {
    _lastState = _workerController->CurrentState();
    _workerController->OnStateChanged.AddListener(this, &RotaBossWorkerTaskCategoryController::OnStateChanged);
}

void RotaBossWorkerTaskCategoryController::OnStateChanged(StateType state) {
    if (state == StateType::WorkingOnTask) {
        OnStartedWorkingOnTask.Invoke(_workerController->CurrentTask()->Category());
    } else if (_lastState == StateType::WorkingOnTask) {
        OnStoppedWorkingOnTask.Invoke();
    }
    _lastState = state;
}

}  // namespace vantric
