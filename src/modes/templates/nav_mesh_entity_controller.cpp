/*
 * Walks an agent to a destination and then turns its body to the target rotation, a little at each
 * physics step. SetDestination stops the last walk, computes a path and then starts the walk,
 * reports failure, or reports arrival at once when the target is near enough. During a walk, one
 * of two arrival rules runs, chosen by _useManualStop. On arrival both call Stop, which takes the
 * turning away from the agent, and leave the rest to RotateToTarget.
 */
#include "modes/templates/nav_mesh_entity_controller.h"

namespace vantric {

using engine::Quaternion;
using engine::Vector3;

ENGINE_DESCRIBE(NavMeshEntityController, OnStartNavigation, OnStartNavigationFailed, OnReachDestinationPosition,
                OnReachDestinationRotation, OnStop, ENGINE_OVERLOAD(SetDestination, Vector3, Quaternion),
                ENGINE_OVERLOAD(SetDestination, engine::Ref<engine::Transform>),
                ENGINE_OVERLOAD(SetDestination, Vector3), Stop, GetPath, SetupOnce, RotateToTarget,
                ENGINE_OWN(_myRigidbody), ENGINE_OWN(_myNavMeshAgent), ENGINE_OWN(_myTransform), _useManualStop,
                _manualMoveStopDistance, _zeroVectorToTargetY, _rotationLerpSpeed, _rotationMinAngleToSet)

void NavMeshEntityController::SetDestination(Vector3 targetPosition, Quaternion targetRotation) {
    if (!_myNavMeshAgent->IsOnNavMesh()) return engine::Log::Warning("NavMeshEntityController not on NavMesh", this);
    // Must precede Stop, which does nothing until _canUpdate is set. OnStop therefore fires for
    // the first destination too.
    SetupOnce();
    Stop();
    _targetPosition = targetPosition;
    _targetRotation = targetRotation;
    _myNavMeshAgent->UpdateRotation = true;
    _myNavMeshAgent->SetIsStopped(false);
    _hasReachableTarget = _myNavMeshAgent->CalculatePath(targetPosition, *_path);
    // The false flag keeps EachPhysicsStep idle, so a failed destination brings neither an arrival
    // nor a turn.
    if (!_hasReachableTarget) {
        _myNavMeshAgent->ResetPath();
        return OnStartNavigationFailed.Invoke();
    }
    Vector3 toTarget = targetPosition - _myTransform->Position();
    // The distance is a straight line, not the path's length. With a stop distance of 0.5, a
    // target 0.3 away on the ground and 2 higher counts as reached, because the height is dropped.
    if (_zeroVectorToTargetY) toTarget.y = 0;
    if (toTarget.Length() > _manualMoveStopDistance) {
        _myNavMeshAgent->SetPath(*_path);
        return OnStartNavigation.Invoke();
    }
    // The second Stop of this call, so OnStop fires twice when the target is already near.
    Stop();
    OnReachDestinationPosition.Invoke();
    SetBodyRotation(targetRotation);
    // Arrival has been told; the agent's rule would otherwise tell it again at the next step.
    _lastIsDone = true;
    OnReachDestinationRotation.Invoke();
}

void NavMeshEntityController::SetDestination(engine::Ref<engine::Transform> target) {
    SetDestination(target->Position(), target->Rotation());
}

void NavMeshEntityController::Stop() {
    if (!_canUpdate) return;
    if (_myNavMeshAgent->IsOnNavMesh()) {
        _myNavMeshAgent->UpdateRotation = false;
        _myNavMeshAgent->SetIsStopped(true);
    }
    // StepByAgentRule also relies on this: while the agent still has a path, only a zero velocity
    // keeps it done.
    _myNavMeshAgent->SetVelocity(Vector3::Zero);
    OnStop.Invoke();
}

std::vector<Vector3> NavMeshEntityController::GetPath() const {
    if (!_path || _path->Status() == engine::NavMeshPathStatus::Invalid) return {};
    return _path->Corners();
}

void NavMeshEntityController::SetupOnce() {
    if (_didSetup) return;
    _canUpdate = true;
    _didSetup = true;
    _path = std::make_shared<engine::NavMeshPath>();
}

void NavMeshEntityController::RotateToTarget() {
    const Quaternion rotation = _myRigidbody->Rotation();
    // Returns without an event, so the steps after the turn has ended do not announce it again.
    if (engine::IsSameRotation(rotation, _targetRotation)) return;
    if (_rotationLerpSpeed > 0 && engine::Angle(rotation, _targetRotation) > _rotationMinAngleToSet) {
        // Turns by a share of the angle left: at speed 5 and a step of 0.02 s that is a tenth, so
        // 90 degrees become 81, then 72.9. Such steps only approach the end, hence the snap below
        // the minimum angle.
        return SetBodyRotation(engine::Slerp(rotation, _targetRotation, engine::Time::Delta() * _rotationLerpSpeed));
    }
    SetBodyRotation(_targetRotation);
    OnReachDestinationRotation.Invoke();
}

void NavMeshEntityController::EachPhysicsStep() {
    if (!_canUpdate || !_hasReachableTarget) return;
    if (_useManualStop) return StepByOwnDistance();
    StepByAgentRule();
}

void NavMeshEntityController::StepByOwnDistance() {
    // The agent's stopped flag marks the turning phase; SetDestination clears it for a new walk.
    if (_myNavMeshAgent->IsStopped()) return RotateToTarget();
    if (!_myNavMeshAgent->HasPath() || _myNavMeshAgent->RemainingDistance() > _manualMoveStopDistance) return;
    Stop();
    OnReachDestinationPosition.Invoke();
    // RotateToTarget says nothing when the rotation already matches, so that case is announced
    // here.
    if (engine::IsSameRotation(_myRigidbody->Rotation(), _targetRotation)) OnReachDestinationRotation.Invoke();
}

void NavMeshEntityController::StepByAgentRule() {
    const auto& agent = *_myNavMeshAgent;
    const bool isDone = !agent.PathPending() && agent.RemainingDistance() <= agent.StoppingDistance &&
                        (!agent.HasPath() || agent.Velocity() == Vector3::Zero);
    // Acts only on the step at which the agent becomes done, while the turn below goes on at each
    // step that it stays so.
    if (isDone && !_lastIsDone) {
        Stop();
        OnReachDestinationPosition.Invoke();
    }
    _lastIsDone = isDone;
    if (isDone) RotateToTarget();
}

void NavMeshEntityController::SetBodyRotation(Quaternion rotation) {
    _myRigidbody->SetRotation(rotation);
}

}  // namespace vantric
