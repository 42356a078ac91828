#pragma once

#include "modes/rotaboss/rotaboss_stat_entity_controller.h"
#include "modes/rotaboss/rotaboss_task_controller.h"
#include "modes/templates/nav_mesh_entity_controller.h"

namespace vantric {

/// A customer of the store: it visits the stations of its activity list in order, queues and waits to be served at
/// counters, and walks out at the end, or sooner when its satisfaction runs out.
class RotaBossCustomerController : public engine::Component {
public:
    enum class StateType {
        Entering = 0,
        Idle = 1,
        MovingToDestination = 2,
        Waiting = 3,
        Leaving = 4,
        Left = 5,
        Stopped = 6
    };

    /// A waiting time for an activity.
    struct StringFloatData {
        std::string String;
        /// Seconds.
        float Float = 0;

        ENGINE_STRUCT(StringFloatData)
    };

    SafeEvent<StateType> OnStateChanged;
    /// The customer gave up and walks out.
    engine::SceneEvent<> OnUnsatified;
    /// The customer walked out of the door.
    engine::SceneEvent<> OnLeft;

    StateType CurrentState() const { return _currentState; }
    engine::Ref<RotaBossTaskController> CurrentTask() const { return _currentTask; }
    int CurrentActivityIndex() const { return _currentActivityIndex; }
    /// Seconds the customer stays at a station of that activity.
    float GetWaitTimePerActivity(const std::string& id) const;
    void SetActivityList(const std::vector<std::string>& list) { _activityList = list; }
    /// Runs once, however often it is called, and sends the customer to its first activity.
    void Initialize();
    void ChangeState(StateType state);
    /// Gameplay is over: the customer leaves its station and stands still.
    void Stop();

private:
    void BeforeFirstFrame() override { Initialize(); }
    void AssignCurrentActivity();
    void WalkToDoor();
    void ClearCurrentTask();
    bool IsQueueing(const std::string& category) const;
    void ListenToQueue();
    void OnReachDestinationRotation();
    void ArriveAtTask();
    void OnCustomersReduced();
    void OnTaskCompleted() { _isTaskCompleted = true; }
    void RandomlyChangeSatisfaction();
    void OnUnsatisfiedListener();
    engine::Routine WaitCRT();
    engine::Routine ServeCRT(engine::Ref<RotaBossTaskController> task, float waitTime);

    engine::Ref<RotaBossStatEntityController> _statEntity;
    engine::Ref<NavMeshEntityController> _navMeshEntityController;
    std::vector<StringFloatData> _waitTimePerActivityDestinationList{
        {"DirtyFloor", 3}, {"ShelfAssembly", 3}, {"Cashier", 4.5f}, {"MeatStation", 4.5f}};
    /// Seconds, for an activity not in the list.
    float _waitTimePerActivityDefault = 3;
    std::string _satisfactionStatID = "Satisfaction";
    /// Activities at which customers queue and are served.
    std::vector<std::string> _queueingTaskCategoryIDList{"Cashier", "MeatStation"};
    StateType _currentState = StateType::Idle;
    /// The activities, from the timetable.
    std::vector<std::string> _activityList;
    /// The next activity to take.
    int _currentActivityIndex = 0;
    bool _didInitialize = false;
    engine::Ref<RotaBossTaskController> _currentTask;
    /// Queued behind another customer.
    bool _isWaitingToBeTheFirstCustomer = true;
    /// Chance of a satisfaction jump after each visit, 0..1.
    float _temporaryRandomChanceToChangeSatisfactionRateWhileWaiting = 0.25f;
    /// Satisfaction levels, as fractions of the initial value.
    std::vector<float> _randomSatisfactionRatePercentageList{1, 0.5f, 0.25f, 0.05f};
    /// The current station was completed while the customer waited.
    bool _isTaskCompleted = false;
    /// Gave up once; a customer is counted only once.
    bool _isUnsatisfied = false;

    ENGINE_CLASS(RotaBossCustomerController, engine::Component)
};

ENGINE_ENUM(RotaBossCustomerController::StateType, Entering, Idle, MovingToDestination, Waiting, Leaving, Left, Stopped)

}  // namespace vantric
