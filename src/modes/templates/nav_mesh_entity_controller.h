#pragma once

#include <memory>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

/// Sends its walker over the navigation mesh to a destination, decides by its own distance rule when it has arrived,
/// then turns it to the wanted rotation, and tells scenes of each step.
class NavMeshEntityController : public engine::Component {
public:
    engine::SceneEvent<> OnStartNavigation;
    engine::SceneEvent<> OnStartNavigationFailed;
    engine::SceneEvent<> OnReachDestinationPosition;
    engine::SceneEvent<> OnReachDestinationRotation;
    engine::SceneEvent<> OnStop;

    /// Stops the last walk first. A walker off the mesh ignores it, with a warning.
    void SetDestination(engine::Vector3 targetPosition, engine::Quaternion targetRotation);
    /// The target's place and rotation.
    void SetDestination(engine::Ref<engine::Transform> target);
    void SetDestination(engine::Vector3 position) { SetDestination(position, engine::Quaternion::Identity); }
    void Stop();
    /// The corners of the last path; none when it was invalid.
    std::vector<engine::Vector3> GetPath() const;
    void SetupOnce();
    /// One step of turning towards the target rotation.
    void RotateToTarget();

private:
    void EachPhysicsStep() override;
    void StepByOwnDistance();
    void StepByAgentRule();
    void SetBodyRotation(engine::Quaternion rotation);

    engine::Ref<engine::Rigidbody> _myRigidbody;
    engine::Ref<engine::NavMeshAgent> _myNavMeshAgent;
    engine::Ref<engine::Transform> _myTransform;
    /// Arrival by the remaining distance, instead of the agent's own stopping rule.
    bool _useManualStop = true;
    float _manualMoveStopDistance = 0.5f;
    /// Heights play no part in the distance to a new target.
    bool _zeroVectorToTargetY = true;
    /// Per second; 0 or less turns at once.
    float _rotationLerpSpeed = 5;
    /// Degrees under which the turn snaps to its end.
    float _rotationMinAngleToSet = 1;

    bool _canUpdate = false;
    bool _didSetup = false;
    /// Off after a destination without a way: there is nothing to arrive at, nor to turn to.
    bool _hasReachableTarget = false;
    engine::Vector3 _targetPosition;
    engine::Quaternion _targetRotation;
    std::shared_ptr<engine::NavMeshPath> _path;
    bool _lastIsDone = false;

    ENGINE_CLASS(NavMeshEntityController, engine::Component)
};

}  // namespace vantric
