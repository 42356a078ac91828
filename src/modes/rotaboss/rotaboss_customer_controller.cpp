/*
 * Walks a customer through its list of activities and then out of the door. Each activity picks a
 * task, sends the customer there, and on arrival either starts the wait or leaves the customer
 * listening for the queue to move up. The end of a wait takes the next activity, and an empty rest
 * of the list leads to the exit. Losing all satisfaction cuts this short, and Stop ends it where
 * it stands. The current state decides what an arrival means, so it is set before each new
 * destination.
 */
#include "modes/rotaboss/rotaboss_customer_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/util/list_utility_hyp.h"
#include "modes/rotaboss/rotaboss_level_data.h"
#include "modes/rotaboss/rotaboss_stat_lookup.h"
#include "modes/rotaboss/rotaboss_task_main_controller.h"

namespace vantric {

using StateType = RotaBossCustomerController::StateType;

ENGINE_DESCRIBE(RotaBossCustomerController::StringFloatData, String, Float)
ENGINE_DESCRIBE(RotaBossCustomerController, ENGINE_OWN(_statEntity), ENGINE_OWN(_navMeshEntityController),
                _waitTimePerActivityDestinationList, _waitTimePerActivityDefault, _satisfactionStatID,
                _queueingTaskCategoryIDList, _temporaryRandomChanceToChangeSatisfactionRateWhileWaiting,
                _randomSatisfactionRatePercentageList, OnUnsatified, OnLeft, CurrentState, CurrentTask,
                CurrentActivityIndex, GetWaitTimePerActivity, SetActivityList, Initialize, ChangeState, Stop)

namespace {

// Starting, checking and stopping the wait all go by this one name, so they must agree on it.
constexpr std::string_view WaitRoutineName = "WaitCRT";

}  // namespace

float RotaBossCustomerController::GetWaitTimePerActivity(const std::string& id) const {
    // The first entry with the id wins; an id not listed gets the default.
    for (const auto& entry : _waitTimePerActivityDestinationList) {
        if (entry.String == id) return entry.Float;
    }
    return _waitTimePerActivityDefault;
}

void RotaBossCustomerController::Initialize() {
    // A second run would subscribe the listeners twice and skip ahead in the activities.
    if (_didInitialize) return;
    _didInitialize = true;
    _navMeshEntityController->SetupOnce();
    _navMeshEntityController->OnReachDestinationRotation.AddListener(
        this, &RotaBossCustomerController::OnReachDestinationRotation);
    RequireStat(*_statEntity, _satisfactionStatID)
        ->OnAllValueLost.AddListener(this, &RotaBossCustomerController::OnUnsatisfiedListener);
    ChangeState(StateType::Idle);
    AssignCurrentActivity();
}

void RotaBossCustomerController::ChangeState(StateType state) {
    // Stored before anyone is told, so listeners that ask for the state see the new one. On
    // leaving, OnLeft comes before OnStateChanged.
    _currentState = state;
    if (state == StateType::Left) OnLeft.Invoke();
    OnStateChanged.Invoke(state);
}

void RotaBossCustomerController::AssignCurrentActivity() {
    // An activity without a station is passed over: its error is logged, and the next one is taken.
    while (_currentActivityIndex < std::ssize(_activityList)) {
        // The index moves on at once, so it points past the activity in hand, and the next call
        // goes on from there even if this one finds no task.
        const std::string activity = _activityList[_currentActivityIndex++];
        ClearCurrentTask();
        // Asked after the old task is let go, so a customer stopped before or during that isn't
        // sent off again.
        if (_currentState == StateType::Stopped) return;
        _currentTask = RotaBossTaskMainController::Instance()->GetRandomTaskForCategory(activity);
        if (!_currentTask) continue;
        const engine::Vector3 spot = _currentTask->GetPositionForNextCustomer();
        // Counted as arriving only after its spot was asked for, so the customer doesn't count
        // itself. ClearCurrentTask takes this back if the customer is let go before it joins the
        // task.
        _currentTask->OffsetCustomerArrivingCount(1);
        ChangeState(StateType::MovingToDestination);
        _navMeshEntityController->SetDestination(spot, _currentTask->CustomerTransform()->Rotation());
        return;
    }
    ClearCurrentTask();
    if (_currentState == StateType::Stopped) return;
    ChangeState(StateType::Leaving);
    WalkToDoor();
}

void RotaBossCustomerController::WalkToDoor() {
    _navMeshEntityController->SetDestination(RotaBossStoreContentController::Instance()->ExitTransform->Position(),
                                             engine::Quaternion::Identity);
}

bool RotaBossCustomerController::IsQueueing(const std::string& category) const {
    return std::ranges::find(_queueingTaskCategoryIDList, category) != _queueingTaskCategoryIDList.end();
}

void RotaBossCustomerController::ClearCurrentTask() {
    if (!_currentTask) return;
    // The member is emptied before the task is called, so a call back into this method returns at
    // once. The listeners go before the customer is removed, so it doesn't react to its own
    // departure.
    const auto task = _currentTask;
    _currentTask = {};
    task->OnCustomersReduced.RemoveListener(this, &RotaBossCustomerController::OnCustomersReduced);
    task->OnTaskCompleted.RemoveListener(this, &RotaBossCustomerController::OnTaskCompleted);
    // No index means the customer was still on its way and is only in the arriving count;
    // otherwise it has a place to give up.
    if (task->GetCustomerIndex(this) < 0) {
        task->OffsetCustomerArrivingCount(-1);
    } else {
        task->RemoveCustomer(this);
    }
}

void RotaBossCustomerController::ListenToQueue() {
    // Removing first keeps the customer to one subscription, however often it queues up.
    _currentTask->OnCustomersReduced.RemoveListener(this, &RotaBossCustomerController::OnCustomersReduced);
    _currentTask->OnCustomersReduced.AddListener(this, &RotaBossCustomerController::OnCustomersReduced);
}

void RotaBossCustomerController::OnReachDestinationRotation() {
    // Handled before the gameplay check, so a customer at the door leaves even when gameplay is
    // over.
    if (_currentState == StateType::Leaving) return ChangeState(StateType::Left);
    if (_currentState != StateType::MovingToDestination) return;
    if (!GameplayManager::Instance()->IsInGameplay()) return;
    if (!_currentTask) {
        engine::Log::Error("OnDestinationReached - not leaving, but task is null", this);
        return AssignCurrentActivity();
    }
    ArriveAtTask();
}

void RotaBossCustomerController::ArriveAtTask() {
    ChangeState(StateType::Waiting);
    // A customer that moved up in the queue comes through here again and already has its place, so
    // it isn't added twice.
    if (_currentTask->GetCustomerIndex(this) < 0) {
        _currentTask->AddCustomer(this);
        _isWaitingToBeTheFirstCustomer = _currentTask->GetCustomerIndex(this) != 0;
    } else {
        _isWaitingToBeTheFirstCustomer = _currentTask->GetCustomerIndex(this) > 0;
    }
    const bool isQueueing = IsQueueing(_currentTask->Category());
    // Without a queue the wait starts at any place. In a queue, a customer third in line has index
    // 2 and just listens; each time the line shortens it walks up and arrives here again, and at
    // index 0 its wait starts.
    if (!_isWaitingToBeTheFirstCustomer || !isQueueing) {
        // A customer who moved up while already being served goes on with the same wait.
        if (!IsRoutineRunning(WaitRoutineName)) StartRoutine(WaitRoutineName, WaitCRT());
    } else {
        ListenToQueue();
    }
}

void RotaBossCustomerController::OnCustomersReduced() {
    // Back to moving, because an arrival in the waiting state would be ignored and the customer
    // would not learn that it has reached the front.
    ChangeState(StateType::MovingToDestination);
    _navMeshEntityController->SetDestination(_currentTask->GetPositionForIndex(_currentTask->GetCustomerIndex(this)),
                                             _currentTask->CustomerTransform()->Rotation());
}

engine::Routine RotaBossCustomerController::WaitCRT() {
    const auto task = _currentTask;
    const float waitTime = GetWaitTimePerActivity(task->Category());
    // In a queue the wait can end early when the task is completed; elsewhere it lasts its full
    // time.
    if (IsQueueing(task->Category())) {
        ListenToQueue();
        while (_isWaitingToBeTheFirstCustomer) co_await engine::NextFrame();
        co_await ServeCRT(task, waitTime);
    } else {
        co_await engine::Seconds(waitTime);
    }
    RandomlyChangeSatisfaction();
    AssignCurrentActivity();
}

engine::Routine RotaBossCustomerController::ServeCRT(engine::Ref<RotaBossTaskController> task, float waitTime) {
    task->ResetProgress();
    task->Activate();
    // Cleared before listening, so that a completion from an earlier task doesn't end this wait.
    _isTaskCompleted = false;
    task->OnTaskCompleted.AddListener(this, &RotaBossCustomerController::OnTaskCompleted);
    // Ends when the time is up or the task is completed, whichever comes first. With 2 seconds and
    // frames of 0.5 it takes four frames; a wait of 0 ends without passing one.
    for (float left = waitTime; left > 0;) {
        left -= engine::Time::Delta();
        co_await engine::NextFrame();
        if (_isTaskCompleted) break;
    }
    // The task may have gone during the wait, so it is checked before use.
    if (task) task->OnTaskCompleted.RemoveListener(this, &RotaBossCustomerController::OnTaskCompleted);
}

void RotaBossCustomerController::RandomlyChangeSatisfaction() {
    const auto stat = RequireStat(*_statEntity, _satisfactionStatID);
    // With a chance of 0.25, about one wait in four goes on to change the satisfaction.
    if (engine::Random::Range(0.0f, 1.0f) > _temporaryRandomChanceToChangeSatisfactionRateWhileWaiting) return;
    // Works on a copy, so the configured list stays whole. With an initial value of 100, a current
    // one of 50 and the levels 0.25, 0.5 and 1, the 0.5 is struck out and the customer jumps to 25
    // or 100. The comparison is exact, so a level strikes out only when it equals the current
    // fraction.
    auto levels = _randomSatisfactionRatePercentageList;
    const auto current = std::ranges::find(levels, stat->CurrentValue() / stat->InitialValue());
    if (current != levels.end()) levels.erase(current);
    // With no other level to jump to, the customer keeps its own.
    if (levels.empty()) return;
    stat->SetCurrentValue(stat->InitialValue() * ListUtilityHyp::GetAtRandomIndex(levels));
}

void RotaBossCustomerController::OnUnsatisfiedListener() {
    if (_isUnsatisfied) return;
    _isUnsatisfied = true;
    // Ended first, so the wait can't finish later and take up another activity while the customer
    // walks out.
    StopRoutine(WaitRoutineName);
    ClearCurrentTask();
    if (_currentState == StateType::Stopped) return;
    ChangeState(StateType::Leaving);
    WalkToDoor();
    // Told last, when the customer has already let go of its task and is heading for the door. A
    // stopped customer returns earlier and reports nothing.
    OnUnsatified.Invoke();
}

void RotaBossCustomerController::Stop() {
    // A customer that has left stays so. In any other state the task is released and the wait
    // ended, and the stopped state makes later arrivals count for nothing.
    if (_currentState == StateType::Left) return;
    ClearCurrentTask();
    ChangeState(StateType::Stopped);
    _navMeshEntityController->Stop();
    StopRoutine(WaitRoutineName);
}

}  // namespace vantric
