/*
 * Runs a work station: its state, its progress and failure clocks, and its queue of customers.
 * While the station is active, each frame either advances the work or, with nobody working, counts
 * towards failure. Activation comes from the timetable or from the first customer to queue, and
 * ends in completion, failure or Abort. Completions and departing customers are matched through a
 * counter, which decides whether a departure means a failed task.
 */
#include "modes/rotaboss/rotaboss_task_controller.h"

#include "core/flow/gameplay_manager.h"
#include "engine/physics/collider.h"
#include "modes/rotaboss/rotaboss_customer_controller.h"

namespace vantric {

using StateType = RotaBossTaskController::StateType;

ENGINE_DESCRIBE(RotaBossTaskController, _category, ENGINE_OWN(_transform), _radiusTrigger, _customerTransform,
                _offsetPerCustomer, _executionAnimation, _initialState, _staminaCost, _isPermanentTask,
                _selfActivateWhileHasCustomers, _timeToComplete, _timeToFail, _visibleCompletedFailedTime,
                OnTimeToFailFactorChanged, OnTimeToCompleteFactorChanged, OnHasWorkerChanged, OnIsWorkingChanged,
                OnHasCustomersChanged, OnCustomersReduced, OnTaskFailed, OnTaskCompleted, OnActivate, Category,
                Transform, CustomerTransform, ExecutionAnimation, StaminaCost, IsPermanentTask, CurrentState,
                CurrentTimeToFailFactor, CurrentTimeToCompleteFactor, IsActive, HasWorker, IsWorking, HasCustomers,
                CustomerCount, IsScheduledTaskRunning, SetHasWorker, SetIsWorking, OffsetCustomerArrivingCount,
                GetPositionForIndex, GetPositionForNextCustomer, Activate, ActivateScheduled, ResetProgress, Abort,
                ChangeState)

void RotaBossTaskController::BeforeFirstFrame() {
    if (_radiusTrigger) _radiusTrigger->SetEnabled(true);
    // The initial state is announced to listeners, but as this bypasses Activate, a station that
    // starts active raises no activation event.
    ChangeState(_initialState);
    OnTimeToFailFactorChanged.Invoke(0);
}

void RotaBossTaskController::EachFrame() {
    const float deltaTime = engine::Time::Delta();
    if (_currentState == StateType::CompletedVisible) {
        _currentCompletedFailedVisibleTime =
            std::min(_currentCompletedFailedVisibleTime + deltaTime, _visibleCompletedFailedTime);
        // The completed result stays on show for _visibleCompletedFailedTime before it is hidden.
        if (_currentCompletedFailedVisibleTime >= _visibleCompletedFailedTime) ChangeState(StateType::CompletedHidden);
    } else if (_currentState == StateType::Active) {
        if (_isWorking) {
            Work(deltaTime);
        } else {
            CountTowardsFailure(deltaTime);
        }
    }
}

void RotaBossTaskController::Work(float deltaTime) {
    // A permanent station makes no progress without customers, even with someone working at it.
    if (_isPermanentTask && _customerList.empty()) return;
    // Capped so that the last factor reported is exactly 1: with 2 seconds to complete, 1.9 plus a
    // frame of 0.2 gives 2, not 2.1.
    _currentTimeToComplete = std::min(_currentTimeToComplete + deltaTime, _timeToComplete);
    OnTimeToCompleteFactorChanged.Invoke(_currentTimeToComplete / _timeToComplete);
    if (_currentTimeToComplete < _timeToComplete) return;
    // The request is closed and the state changed before the events, so listeners see a finished
    // station.
    _isScheduledTaskRunning = false;
    ChangeState(StateType::CompletedVisible);
    OnTaskCompleted.Invoke();
    OnTaskCompletedEvent.Invoke(this);
    // One completion pays for one departing customer; RemoveCustomer uses it up.
    ++_taskCompletedCountForCustomers;
}

void RotaBossTaskController::CountTowardsFailure(float deltaTime) {
    // Permanent stations never fail by time.
    if (_isPermanentTask) return;
    // Work pauses this clock but does not rewind it. With 10 seconds to fail, 6 idle seconds, a
    // spell of work and 4 more idle seconds make the task fail.
    _currentTimeToFail = std::min(_currentTimeToFail + deltaTime, _timeToFail);
    OnTimeToFailFactorChanged.Invoke(_currentTimeToFail / _timeToFail);
    if (_currentTimeToFail >= _timeToFail) Fail();
}

void RotaBossTaskController::Fail() {
    _isScheduledTaskRunning = false;
    ChangeState(StateType::FailedVisible);
    OnTaskFailed.Invoke();
    OnTaskFailedEvent.Invoke(this);
}

void RotaBossTaskController::SetHasWorker(bool hasWorker) {
    _hasWorker = hasWorker;
    OnHasWorkerChanged.Invoke(hasWorker);
}

void RotaBossTaskController::SetIsWorking(bool isWorking) {
    // This flag, not _hasWorker, decides in EachFrame whether the task progresses or runs towards
    // failure.
    _isWorking = isWorking;
    OnIsWorkingChanged.Invoke(isWorking);
}

int RotaBossTaskController::GetCustomerIndex(engine::Ref<RotaBossCustomerController> customer) const {
    const auto found = std::ranges::find(_customerList, customer);
    // Index 0 is the head of the queue; -1 means that the customer is not in it.
    return found == _customerList.end() ? -1 : static_cast<int>(found - _customerList.begin());
}

engine::Vector3 RotaBossTaskController::GetPositionForIndex(int i) const {
    // The queue extends backwards from the customer spot. With an offset of 1.5, index 0 stands on
    // the spot and index 2 stands 3 units behind it.
    return _customerTransform->Position() - _customerTransform->Forward() * (_offsetPerCustomer * i);
}

engine::Vector3 RotaBossTaskController::GetPositionForNextCustomer() const {
    // Customers still on their way hold a place: with two in the queue and one arriving, the next
    // gets index 3.
    return GetPositionForIndex(CustomerCount() + _customersArrivingCount);
}

void RotaBossTaskController::AddCustomer(engine::Ref<RotaBossCustomerController> customer) {
    // Expects that the customer was counted as arriving beforehand through
    // OffsetCustomerArrivingCount. Otherwise the count is one too low and the next customer is
    // sent to a place already taken.
    --_customersArrivingCount;
    _customerList.push_back(customer);
    if (_customerList.size() != 1) return;
    OnHasCustomersChanged.Invoke(true);
    if (!_selfActivateWhileHasCustomers) return;
    Activate();
    // Completion leaves the progress full, so without a reset the task would complete again in the
    // first frame of work.
    ResetProgress();
}

void RotaBossTaskController::RemoveCustomer(engine::Ref<RotaBossCustomerController> customer) {
    std::erase(_customerList, customer);
    if (_customerList.empty()) OnHasCustomersChanged.Invoke(false);
    // Raised after the removal, so customers who look up their index now get their new place.
    OnCustomersReduced.Invoke();
    if (_selfActivateWhileHasCustomers) {
        // A customer who leaves after a completion uses it up. One who leaves with none available
        // counts as a failed task, but only during gameplay, so clearing the store afterwards
        // fails nothing.
        if (_taskCompletedCountForCustomers > 0) {
            --_taskCompletedCountForCustomers;
        } else if (GameplayManager::Instance()->IsInGameplay()) {
            Fail();
        }
    }
    // A customer who looked in on a station that the timetable asked for leaves the request open.
    if (_customerList.empty() && !_isScheduledTaskRunning) ChangeState(StateType::Inactive);
}

void RotaBossTaskController::Activate() {
    // A repeated request for an active station raises no second activation event.
    if (_currentState == StateType::Active) return;
    ChangeState(StateType::Active);
    OnActivate.Invoke();
    OnActivateWithTask.Invoke(this);
}

void RotaBossTaskController::ActivateScheduled() {
    // Set even if a customer has already activated the station, so the request outlasts that
    // customer's departure. Completion, failure or Abort clears it.
    _isScheduledTaskRunning = true;
    Activate();
}

void RotaBossTaskController::ResetProgress() {
    _currentTimeToComplete = 0;
    OnTimeToCompleteFactorChanged.Invoke(0);
}

void RotaBossTaskController::Abort() {
    // A result on show is left to stand.
    if (IsShowingResult()) return;
    _isScheduledTaskRunning = false;
    ChangeState(StateType::Inactive);
}

bool RotaBossTaskController::IsShowingResult() const {
    return _currentState == StateType::FailedVisible || _currentState == StateType::CompletedVisible;
}

void RotaBossTaskController::ChangeState(StateType state) {
    // Does not compare with the old state, so listeners are also told when the same state is set
    // again.
    _currentState = state;
    OnCurrentStateChanged.Invoke(state);
}

}  // namespace vantric
