/*
 * Keeps the level's tally of completed and failed tasks and decides from it when the game is won
 * or lost. Setup sorts the stations by category, listens to them and fixes the total to be
 * reached. After that, events drive everything: requests from the level's task data take stations
 * out of the uncompleted lists, and each station's result raises a counter, then the progress
 * factor, then possibly the outcome. Requests and results that arrive outside gameplay are
 * ignored.
 */
#include "modes/rotaboss/rotaboss_task_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/util/list_utility_hyp.h"
#include "core/util/object_lists.h"

namespace vantric {

ENGINE_DESCRIBE(RotaBossTaskMainController, Instance, _failedTaskCountToGameOver,
                _customerActivityTaskIDForTaskCountList, OnTaskCompletedPosition, OnTaskCompletedFactorChanged,
                TaskFactor, CurrentFailedTaskCount, CurrentCompletedTaskCount, TotalLevelTaskCount, AllLevelTasks,
                GetRandomTaskForCategory, Setup, Stop, Unsetup)

namespace {

bool IsInGameplay() {
    return GameplayManager::Instance()->IsInGameplay();
}

}  // namespace

void RotaBossTaskMainController::Setup() {
    _currentFailedTaskCount = 0;
    _currentCompletedTaskCount = 0;
    _allLevelTasksList = FindAllStaying<RotaBossTaskController>();
    _allLevelTasksDict.clear();
    // RegisterTask appends to both maps, so without clearing them a second Setup would list
    // stations twice.
    _uncompletedLevelTasksDict.clear();
    for (const auto& task : _allLevelTasksList) RegisterTask(task);

    _levelTaskData = FindFirstStaying<RotaBossLevelTaskData>();
    // A float total keeps TaskFactor's division fractional: 3 counted of 12 gives 0.25, where
    // integers would give 0.
    float total = 0;
    if (_levelTaskData) {
        _levelTaskData->OnTaskRequested.AddListener(this, &RotaBossTaskMainController::OnTaskRequested);
        total += _levelTaskData->TaskDataCount();
    }
    if (const auto customers = FindFirstStaying<RotaBossLevelCustomerData>()) {
        total += customers->GetCustomerCount();
        // Listed activities count on top of the customers: 5 timetable entries, 4 customers and 3
        // activities under the one default ID make a total of 12.
        for (const auto& id : _customerActivityTaskIDForTaskCountList) total += customers->GetActivityIDCount(id);
    }
    _totalLevelTaskCount = total;
}

void RotaBossTaskMainController::RegisterTask(engine::Ref<RotaBossTaskController> task) {
    _uncompletedLevelTasksDict[task->Category()].push_back(task);
    _allLevelTasksDict[task->Category()].push_back(task);
    task->OnTaskFailedEvent.AddListener(this, &RotaBossTaskMainController::OnTaskFailed);
    task->OnTaskCompletedEvent.AddListener(this, &RotaBossTaskMainController::OnTaskCompleted);
    task->OnActivateWithTask.AddListener(this, &RotaBossTaskMainController::OnTaskActivated);
}

const RotaBossTaskMainController::TaskList* RotaBossTaskMainController::FindTasks(
    const std::map<std::string, TaskList>& tasks, const std::string& category) const {
    // An unknown category and a used-up one both return null but log different messages; callers
    // can rely on a non-null list having an entry.
    const auto found = tasks.find(category);
    if (found == tasks.end()) {
        engine::Log::Error("Error - no task with category " + engine::Quoted(category), this);
        return nullptr;
    }
    if (found->second.empty()) {
        engine::Log::Error("Error - no more task slots for category " + engine::Quoted(category), this);
        return nullptr;
    }
    return &found->second;
}

void RotaBossTaskMainController::OnTaskRequested(std::string category) {
    if (!IsInGameplay()) return;
    if (!FindTasks(_uncompletedLevelTasksDict, category)) return;
    // Taking the station out means it answers one request per Setup: with two stations in a
    // category, a third request only logs an error. The check above ensures that the lookup here
    // finds a filled list.
    ListUtilityHyp::RemoveAtRandomIndexAndReturn(_uncompletedLevelTasksDict[category])->ActivateScheduled();
}

engine::Ref<RotaBossTaskController> RotaBossTaskMainController::GetRandomTaskForCategory(
    const std::string& category) const {
    const TaskList* tasks = FindTasks(_allLevelTasksDict, category);
    if (!tasks) return {};
    TaskList active;
    std::ranges::copy_if(*tasks, std::back_inserter(active), [](const auto& task) { return task->IsActive(); });
    return ListUtilityHyp::GetAtRandomIndex(active.empty() ? *tasks : active);
}

void RotaBossTaskMainController::OnTaskActivated(engine::Ref<RotaBossTaskController> task) {
    OnTaskActivate.Invoke(task);
}

void RotaBossTaskMainController::OnTaskFailed(engine::Ref<RotaBossTaskController> /*task*/) {
    if (!IsInGameplay()) return;
    ++_currentFailedTaskCount;
    RaiseFactor();
    // The loss is tested first, so a failure that reaches both limits loses: with a limit of 3 and
    // a total of 10, a third failure after 7 completions is game over.
    if (_currentFailedTaskCount >= _failedTaskCountToGameOver) {
        GameplayManager::Instance()->GameOver();
    } else if (IsLevelDone()) {
        GameplayManager::Instance()->GameWon();
    }
}

void RotaBossTaskMainController::OnTaskCompleted(engine::Ref<RotaBossTaskController> task) {
    if (!IsInGameplay()) return;
    ++_currentCompletedTaskCount;
    RaiseFactor();
    OnTaskCompletedPosition.Invoke(task->Transform()->Position());
    if (IsLevelDone()) GameplayManager::Instance()->GameWon();
}

void RotaBossTaskMainController::RaiseFactor() {
    OnTaskCompletedFactorChanged.Invoke(TaskFactor());
}

bool RotaBossTaskMainController::IsLevelDone() const {
    // Failures fill the total as well: 8 completions and 2 failures finish a level of 10.
    return _currentCompletedTaskCount + _currentFailedTaskCount >= _totalLevelTaskCount;
}

void RotaBossTaskMainController::Stop() {
    for (const auto& task : _allLevelTasksList) {
        // The list dates from Setup, so a reference in it may be unset by now.
        if (task) task->Abort();
    }
}

}  // namespace vantric
