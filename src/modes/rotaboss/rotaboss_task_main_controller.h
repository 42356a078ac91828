#pragma once

#include <map>

#include "core/flow/gameplay_behaviour_base.h"
#include "core/services/singleton_mono.h"
#include "modes/rotaboss/rotaboss_level_data.h"
#include "modes/rotaboss/rotaboss_task_controller.h"

namespace vantric {

/// Registers the level's task stations, activates them when the timetable asks, hands them to customers, and turns
/// completed and failed tasks into the level's outcome.
class RotaBossTaskMainController : public SingletonMono<RotaBossTaskMainController, GameplayBehaviourBase> {
public:
    using TaskList = std::vector<engine::Ref<RotaBossTaskController>>;

    /// The world position of each completed station.
    Vector3Event OnTaskCompletedPosition;
    /// (completed + failed) / total, after each counted task.
    FloatEvent OnTaskCompletedFactorChanged;
    SafeEvent<engine::Ref<RotaBossTaskController>> OnTaskActivate;

    float TaskFactor() const { return (_currentFailedTaskCount + _currentCompletedTaskCount) / _totalLevelTaskCount; }
    int CurrentFailedTaskCount() const { return _currentFailedTaskCount; }
    int CurrentCompletedTaskCount() const { return _currentCompletedTaskCount; }
    float TotalLevelTaskCount() const { return _totalLevelTaskCount; }
    const TaskList& AllLevelTasks() const { return _allLevelTasksList; }

    /// An active station of the category if there is one, else any of it; none for a category without stations.
    engine::Ref<RotaBossTaskController> GetRandomTaskForCategory(const std::string& category) const;

    void Setup() override;
    void Stop() override;
    void Unsetup(bool /*isQuittingGameplay*/) override {}

private:
    void RegisterTask(engine::Ref<RotaBossTaskController> task);
    void OnTaskRequested(std::string category);
    void OnTaskActivated(engine::Ref<RotaBossTaskController> task);
    void OnTaskFailed(engine::Ref<RotaBossTaskController> task);
    void OnTaskCompleted(engine::Ref<RotaBossTaskController> task);
    void RaiseFactor();
    bool IsLevelDone() const;
    /// The category's list, or none after logging why there is nothing to take from it.
    const TaskList* FindTasks(const std::map<std::string, TaskList>& tasks, const std::string& category) const;

    int _failedTaskCountToGameOver = 3;
    int _currentFailedTaskCount = 0;
    int _currentCompletedTaskCount = 0;
    TaskList _allLevelTasksList;
    std::map<std::string, TaskList> _allLevelTasksDict;
    /// Stations that the timetable has not asked for yet.
    std::map<std::string, TaskList> _uncompletedLevelTasksDict;
    engine::Ref<RotaBossLevelTaskData> _levelTaskData;
    float _totalLevelTaskCount = 1;
    /// Customer activities that count as tasks of their own.
    std::vector<std::string> _customerActivityTaskIDForTaskCountList{"MeatStation"};

    ENGINE_CLASS(RotaBossTaskMainController, GameplayBehaviourBase)
};

}  // namespace vantric
