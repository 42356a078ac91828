#pragma once

#include "modes/rotaboss/rotaboss_stat_entity_controller.h"
#include "modes/rotaboss/rotaboss_task_controller.h"
#include "modes/templates/nav_mesh_entity_controller.h"

namespace vantric {

/// One of the player's workers: carried and dropped by the player, it claims an active station within reach, walks
/// there and works it, spending stamina until it is exhausted and walks out.
class RotaBossWorkerController : public engine::Component {
public:
    enum class StateType {
        Initial = 0,
        Idle = 1,
        InAir = 2,
        MovingToDestination = 3,
        WorkingOnTask = 4,
        Leaving = 5,
        Left = 6,
        Stopped = 7
    };

    engine::SceneEvent<> OnPickup;
    engine::SceneEvent<> OnDrop;
    /// On a drop, before the worker looks for a station.
    engine::SceneEvent<> OnDropEarly;
    engine::SceneEvent<> OnExhausted;
    engine::SceneEvent<> OnLeft;
    SafeEvent<StateType> OnStateChanged;

    engine::Ref<engine::Transform> MyTransform() const { return _myTransform; }
    StateType CurrentState() const { return _currentState; }
    bool CanBePickedUp() const { return _canBePickedUp; }
    engine::Ref<RotaBossTaskController> CurrentTask() const { return _currentTask; }
    /// None before initialisation.
    float CurrentStamina() const { return _staminaStat ? _staminaStat->CurrentValue() : 0; }

    /// Runs once, however often it is called.
    void Initialize();
    void ChangeState(StateType state);
    void PickUp();
    /// Moves the carried worker over that point of the floor.
    void MovePickUp(engine::Vector3 worldPosition);
    /// Puts the worker down and, if it may search, has it claim an active station within reach.
    void Drop(bool canSearchForNewTask);
    /// Unless `executeAlways`, a worker with a station keeps it.
    void CheckForNearbyTasks(bool canSearchForNewTask, bool executeAlways);
    /// Sends the worker away from its station. Refused while it leaves or has left.
    void GoToDestination(engine::Vector3 position, engine::Quaternion rotation);
    /// Gameplay is over: the worker stands still, still claiming its station.
    void Stop();

private:
    void BeforeFirstFrame() override { Initialize(); }
    void EachFrame() override;
    bool SpendsStamina() const;
    engine::Ref<RotaBossTaskController> FindFreeActiveTask() const;
    void Claim(engine::Ref<RotaBossTaskController> task);
    void WalkTo(engine::Vector3 position, engine::Quaternion rotation);
    void DropSelfIfCarried();
    void StopTasking();
    void Exhaust();
    void OnReachDestinationRotation();
    void OnTaskCompleted();
    void OnTaskFailed();

    engine::Ref<engine::Transform> _myTransform;
    engine::Ref<RotaBossStatEntityController> _staminaController;
    engine::Ref<NavMeshEntityController> _navMeshEntityController;
    /// What the pick-up search finds; off while carried.
    engine::Ref<engine::Collider> _collider;
    std::string _staminaStatID = "Stamina";
    std::shared_ptr<RotaBossStatEntityController::Stat> _staminaStat;
    /// Holds the stamina lost per second.
    std::string _staminaSpendSpeedStatID = "StaminaSpendSpeed";
    std::shared_ptr<RotaBossStatEntityController::Stat> _staminaSpendSpeedStat;
    /// The part raised while carried.
    engine::Ref<engine::Transform> _transformToOffsetInPickup;
    /// World height of that part while carried.
    float _pickUpYOffset = 2;
    float _taskQuerySphereRadius = 0.1f;
    /// The layers of the stations' catchments.
    engine::LayerMask _taskQueryLayerMask;

    StateType _currentState = StateType::Idle;
    /// False once exhausted.
    bool _canBePickedUp = true;
    engine::Ref<RotaBossTaskController> _currentTask;
    bool _didInitialize = false;

    ENGINE_CLASS(RotaBossWorkerController, engine::Component)
};

ENGINE_ENUM(RotaBossWorkerController::StateType, Initial, Idle, InAir, MovingToDestination, WorkingOnTask, Leaving,
            Left, Stopped)

}  // namespace vantric
