/*
 * Runs a worker as a state machine driven by pick-up and drop calls, by arrivals from navigation
 * and by events of the station it holds. Holding a station means three things that change
 * together: the current task, the station's worker flag and two listeners; Claim sets them and
 * StopTasking undoes them. Stamina drains by the frame and with completed tasks, and losing all of
 * it sends the worker to the exit from whatever it was doing. Initialize must come first, since it
 * connects navigation and stats.
 */
#include "modes/rotaboss/rotaboss_worker_controller.h"

#include "core/flow/gameplay_manager.h"
#include "engine/physics/physics.h"
#include "modes/rotaboss/rotaboss_level_data.h"
#include "modes/rotaboss/rotaboss_stat_lookup.h"

namespace vantric {

using StateType = RotaBossWorkerController::StateType;

ENGINE_DESCRIBE(RotaBossWorkerController, ENGINE_OWN(_myTransform), ENGINE_OWN(_staminaController),
                ENGINE_OWN(_navMeshEntityController), ENGINE_OWN(_collider), _staminaStatID, _staminaSpendSpeedStatID,
                _transformToOffsetInPickup, _pickUpYOffset, _taskQuerySphereRadius, _taskQueryLayerMask, OnPickup,
                OnDrop, OnDropEarly, OnExhausted, OnLeft, MyTransform, CurrentState, CanBePickedUp, CurrentTask,
                CurrentStamina, Initialize, ChangeState, PickUp, MovePickUp, Drop, CheckForNearbyTasks, GoToDestination,
                Stop)

void RotaBossWorkerController::Initialize() {
    // The flag is set before the work, so a repeated call cannot add the listeners twice, even
    // after an attempt that was cut short.
    if (_didInitialize) return;
    _didInitialize = true;
    _navMeshEntityController->SetupOnce();
    _navMeshEntityController->OnReachDestinationRotation.AddListener(
        this, &RotaBossWorkerController::OnReachDestinationRotation);
    _staminaStat = RequireStat(*_staminaController, _staminaStatID);
    _staminaStat->OnAllValueLost.AddListener(this, &RotaBossWorkerController::Exhaust);
    _staminaSpendSpeedStat = RequireStat(*_staminaController, _staminaSpendSpeedStatID);
    ChangeState(StateType::Idle);
}

void RotaBossWorkerController::ChangeState(StateType state) {
    // The field is written before the event, so listeners can read the new state back. Setting the
    // state it already has raises the event too.
    _currentState = state;
    OnStateChanged.Invoke(state);
}

void RotaBossWorkerController::EachFrame() {
    // An initialisation that failed leaves the stats unset.
    if (!_staminaStat || !_staminaSpendSpeedStat || !SpendsStamina()) return;
    // Scaling by frame time makes the loss independent of frame rate: a speed of 2 over a 0.02 s
    // frame takes 0.04. Taking the last of it can run Exhaust within this call.
    _staminaStat->OffsetCurrentValue(-(engine::Time::Delta() * _staminaSpendSpeedStat->CurrentValue()));
}

bool RotaBossWorkerController::SpendsStamina() const {
    switch (_currentState) {
        case StateType::Idle:
        case StateType::InAir:
        case StateType::MovingToDestination:
        case StateType::WorkingOnTask: return true;
        default: return false;
    }
}

void RotaBossWorkerController::PickUp() {
    // InAir is set before the walk is halted, so an arrival reported from here on is ignored.
    ChangeState(StateType::InAir);
    engine::Vector3 raised = _transformToOffsetInPickup->Position();
    raised.y = _pickUpYOffset;
    _transformToOffsetInPickup->SetPosition(raised);
    _collider->SetEnabled(false);
    _navMeshEntityController->Stop();
    // Letting go at pick-up frees the station for another worker while this one is carried.
    StopTasking();
    OnPickup.Invoke();
}

void RotaBossWorkerController::MovePickUp(engine::Vector3 worldPosition) {
    // The height stays put because the lift is applied to a separate part, not to this transform.
    _myTransform->SetPosition({worldPosition.x, _myTransform->Position().y, worldPosition.z});
}

void RotaBossWorkerController::Drop(bool canSearchForNewTask) {
    engine::Vector3 lowered = _transformToOffsetInPickup->Position();
    lowered.y = 0;
    _transformToOffsetInPickup->SetPosition(lowered);
    OnDropEarly.Invoke();
    _collider->SetEnabled(true);
    CheckForNearbyTasks(canSearchForNewTask, true);
    OnDrop.Invoke();
}

void RotaBossWorkerController::CheckForNearbyTasks(bool canSearchForNewTask, bool executeAlways) {
    // With `executeAlways`, a worker that keeps its station is sent walking to it again. Ending up
    // with no station, whether by a fruitless search or none at all, means Idle.
    if (!executeAlways && _currentTask) return;
    if (canSearchForNewTask) {
        if (const auto task = FindFreeActiveTask()) Claim(task);
    }
    if (!_currentTask) return ChangeState(StateType::Idle);
    ChangeState(StateType::MovingToDestination);
    WalkTo(_currentTask->Transform()->Position(), _currentTask->Transform()->Rotation());
}

engine::Ref<RotaBossTaskController> RotaBossWorkerController::FindFreeActiveTask() const {
    std::vector<engine::Ref<engine::Collider>> found;
    engine::Physics::OverlapSphere(_myTransform->Position(), _taskQuerySphereRadius, found,
                                   {_taskQueryLayerMask, engine::Triggers::Include});
    // The first match wins, not the nearest. The collider may sit on a child of the station, hence
    // the search through its parents.
    for (const auto& collider : found) {
        const auto task = collider->GetComponentInParent<RotaBossTaskController>();
        if (task && task->IsActive() && !task->HasWorker()) return task;
    }
    return {};
}

void RotaBossWorkerController::Claim(engine::Ref<RotaBossTaskController> task) {
    _currentTask = task;
    // The station is marked at the claim rather than on arrival, so no other worker picks it while
    // this one is still walking.
    task->SetHasWorker(true);
    task->OnTaskCompleted.AddListener(this, &RotaBossWorkerController::OnTaskCompleted);
    task->OnTaskFailed.AddListener(this, &RotaBossWorkerController::OnTaskFailed);
}

void RotaBossWorkerController::WalkTo(engine::Vector3 position, engine::Quaternion rotation) {
    // The target takes the worker's own height: a station at (4, 1.2, 7) and a worker at height 0
    // give (4, 0, 7).
    _navMeshEntityController->SetDestination({position.x, _myTransform->Position().y, position.z}, rotation);
}

void RotaBossWorkerController::OnReachDestinationRotation() {
    // A worker in the player's hand has arrived nowhere: the walk it was on ended with the pick-up.
    if (_currentState == StateType::InAir) return;
    if (!GameplayManager::Instance()->IsInGameplay()) return;
    // A held station takes precedence over leaving. Exhaust lets go of it before the walk out, so
    // a worker reaching the exit gets to the second branch.
    if (_currentTask) {
        _currentTask->SetIsWorking(true);
        ChangeState(StateType::WorkingOnTask);
    } else if (_currentState == StateType::Leaving) {
        ChangeState(StateType::Left);
        OnLeft.Invoke();
    } else {
        engine::Log::Error("Worker reached task, but no task found", this);
        ChangeState(StateType::Idle);
    }
}

void RotaBossWorkerController::StopTasking() {
    if (!_currentTask) return;
    // The field is cleared before the station is told, so a listener that leads back here finds
    // nothing held and returns at once.
    const auto task = _currentTask;
    _currentTask = {};
    task->SetIsWorking(false);
    task->SetHasWorker(false);
    task->OnTaskCompleted.RemoveListener(this, &RotaBossWorkerController::OnTaskCompleted);
    task->OnTaskFailed.RemoveListener(this, &RotaBossWorkerController::OnTaskFailed);
}

void RotaBossWorkerController::OnTaskCompleted() {
    // The stamina change below can run Exhaust, which clears the field, so the station is
    // remembered here for the comparison that follows.
    const auto task = _currentTask;
    // The cost is added as it stands: the default of -1 takes one point, and a positive value
    // would restore stamina.
    RequireStat(*_staminaController, _staminaStatID)->OffsetCurrentValue(task->StaminaCost());
    // Exhaustion has released the station and sent the worker out.
    if (_currentTask != task) return;
    if (task->IsPermanentTask()) return;
    StopTasking();
    if (_currentState != StateType::Leaving) ChangeState(StateType::Idle);
}

void RotaBossWorkerController::OnTaskFailed() {
    if (_currentTask->IsPermanentTask()) return;
    StopTasking();
    ChangeState(StateType::Idle);
}

void RotaBossWorkerController::DropSelfIfCarried() {
    if (_currentState != StateType::InAir) return;
    // Dropping without a search lowers the body, turns the collider back on and leaves the worker
    // Idle, ready for the state the caller sets next.
    Drop(false);
    engine::Log::Warning("Worker dropping self", this);
}

void RotaBossWorkerController::Exhaust() {
    // The order matters. With the station released first, the drop cannot set off towards it
    // again, and Leaving must come after the drop, which only acts on InAir and would otherwise
    // overwrite it with Idle.
    StopTasking();
    DropSelfIfCarried();
    _canBePickedUp = false;
    ChangeState(StateType::Leaving);
    _navMeshEntityController->SetDestination(RotaBossStoreContentController::Instance()->ExitTransform);
    OnExhausted.Invoke();
}

void RotaBossWorkerController::GoToDestination(engine::Vector3 position, engine::Quaternion rotation) {
    // Accepting a new destination here would replace the walk to the exit, and the worker would
    // never report that it left.
    if (_currentState == StateType::Leaving || _currentState == StateType::Left) {
        return engine::Log::Warning("Worker GoToDestination called while Leaving or Left - early return", this);
    }
    StopTasking();
    DropSelfIfCarried();
    ChangeState(StateType::MovingToDestination);
    WalkTo(position, rotation);
}

void RotaBossWorkerController::Stop() {
    // Stopped is not among the states that spend stamina, so the drain ends here as well.
    ChangeState(StateType::Stopped);
    _navMeshEntityController->Stop();
}

}  // namespace vantric
