#pragma once

#include "core/events/safe_event.h"
#include "core/events/value_events.h"

namespace vantric {

class RotaBossCustomerController;

/// A task station of the store: a countdown to failure while nobody works it, progress while a worker does, and
/// the queue of customers it serves.
class RotaBossTaskController : public engine::Component {
public:
    enum class StateType {
        Inactive = 0,
        Active = 1,
        FailedVisible = 2,
        FailedHidden = 3,
        CompletedVisible = 4,
        CompletedHidden = 5
    };

    /// The fail countdown, as a fraction 0..1.
    FloatEvent OnTimeToFailFactorChanged;
    /// The progress, as a fraction 0..1.
    FloatEvent OnTimeToCompleteFactorChanged;
    BoolEvent OnHasWorkerChanged;
    BoolEvent OnIsWorkingChanged;
    BoolEvent OnHasCustomersChanged;
    /// A customer left the queue: those behind it move up.
    engine::SceneEvent<> OnCustomersReduced;
    engine::SceneEvent<> OnTaskFailed;
    engine::SceneEvent<> OnTaskCompleted;
    SafeEvent<engine::Ref<RotaBossTaskController>> OnTaskFailedEvent;
    SafeEvent<engine::Ref<RotaBossTaskController>> OnTaskCompletedEvent;
    engine::SceneEvent<> OnActivate;
    SafeEvent<engine::Ref<RotaBossTaskController>> OnActivateWithTask;
    SafeEvent<StateType> OnCurrentStateChanged;

    const std::string& Category() const { return _category; }
    /// Where a worker stands to work, facing its forward.
    engine::Ref<engine::Transform> Transform() const { return _transform; }
    /// The head of the customer queue.
    engine::Ref<engine::Transform> CustomerTransform() const { return _customerTransform; }
    const std::string& ExecutionAnimation() const { return _executionAnimation; }
    float StaminaCost() const { return _staminaCost; }
    bool IsPermanentTask() const { return _isPermanentTask; }
    StateType CurrentState() const { return _currentState; }
    float CurrentTimeToFailFactor() const { return _currentTimeToFail / _timeToFail; }
    float CurrentTimeToCompleteFactor() const { return _currentTimeToComplete / _timeToComplete; }
    bool IsActive() const { return _currentState == StateType::Active; }
    bool HasWorker() const { return _hasWorker; }
    bool IsWorking() const { return _isWorking; }
    bool HasCustomers() const { return !_customerList.empty(); }
    int CustomerCount() const { return static_cast<int>(_customerList.size()); }
    /// Whether the timetable's request is still open here: such a station ends only by completing or failing.
    bool IsScheduledTaskRunning() const { return _isScheduledTaskRunning; }

    // Both raise their event every time, changed or not.
    void SetHasWorker(bool hasWorker);
    void SetIsWorking(bool isWorking);
    void OffsetCustomerArrivingCount(int offset) { _customersArrivingCount += offset; }
    /// -1 when the customer is not queued here.
    int GetCustomerIndex(engine::Ref<RotaBossCustomerController> customer) const;
    /// `i` places behind the head of the queue.
    engine::Vector3 GetPositionForIndex(int i) const;
    /// Behind the queued customers and those on their way.
    engine::Vector3 GetPositionForNextCustomer() const;
    void AddCustomer(engine::Ref<RotaBossCustomerController> customer);
    void RemoveCustomer(engine::Ref<RotaBossCustomerController> customer);
    void Activate();
    /// Activates the station for the level's timetable.
    void ActivateScheduled();
    void ResetProgress();
    /// Switches the station off, unless it shows a result.
    void Abort();
    void ChangeState(StateType state);

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    void Work(float deltaTime);
    void CountTowardsFailure(float deltaTime);
    void Fail();
    bool IsShowingResult() const;

    std::string _category;
    engine::Ref<engine::Transform> _transform;
    /// The catchment through which a worker finds the station.
    engine::Ref<engine::Collider> _radiusTrigger;
    engine::Ref<engine::Transform> _customerTransform;
    /// World units between queued customers.
    float _offsetPerCustomer = 1.5f;
    std::string _executionAnimation = "Work";
    StateType _initialState = StateType::Inactive;
    /// Added to the worker's stamina at each completion.
    float _staminaCost = -1;
    /// Never fails by time, progresses only while customers queue, and keeps its worker after completing.
    bool _isPermanentTask = false;
    /// The first customer activates it; each customer who leaves unserved fails it.
    bool _selfActivateWhileHasCustomers = false;
    /// Seconds; positive.
    float _timeToComplete = 2;
    /// Seconds; positive.
    float _timeToFail = 10;
    /// Seconds a completion shows.
    float _visibleCompletedFailedTime = 2;

    StateType _currentState = StateType::Inactive;
    float _currentTimeToFail = 0;
    float _currentTimeToComplete = 0;
    float _currentCompletedFailedVisibleTime = 0;
    bool _hasWorker = false;
    bool _isWorking = false;
    int _customersArrivingCount = 0;
    /// Completions that leaving customers have not yet taken as their service.
    int _taskCompletedCountForCustomers = 0;
    bool _isScheduledTaskRunning = false;
    /// Index 0 is served.
    std::vector<engine::Ref<RotaBossCustomerController>> _customerList;

    ENGINE_CLASS(RotaBossTaskController, engine::Component)
};

ENGINE_ENUM(RotaBossTaskController::StateType, Inactive, Active, FailedVisible, FailedHidden, CompletedVisible,
            CompletedHidden)

}  // namespace vantric
