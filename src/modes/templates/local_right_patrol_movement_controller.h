#pragma once

#include "engine/physics/rigidbody.h"

namespace vantric {

/// Moves an object back and forth along its own right direction between two offsets, resting at the ends if asked,
/// and stops when the game is lost if asked. Every leg starts where the object stands.
class LocalRightPatrolMovementController : public engine::Component {
public:
    void Stop() { StopRoutine("CRT"); }
    /// The transform's world position, or a kinematic move of the body.
    void SetPosition(engine::Vector3 position);
    void OnGameOver(int levelIndex);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    engine::Routine CRT();
    engine::Wait StepWait() const;
    void Face(engine::Vector3 direction);
    engine::Vector3 BodyPosition() const;

    engine::Ref<engine::Rigidbody> _myRigidbody;
    engine::Ref<engine::Transform> _transform;
    /// Off: the body is moved kinematically.
    bool _useTransform = true;
    /// Offsets along the right direction.
    float _initialX = -2;
    float _minX = -2;
    float _maxX = 2;
    /// Units per second.
    float _speed = 2;
    bool _stopOnWin = true;
    /// Seconds of rest at each end.
    float _pauseDelay = 0;
    bool _useFixedUpdateWait = false;
    bool _cacheInitialX = false;
    engine::Vector3 _right;

    ENGINE_CLASS(LocalRightPatrolMovementController, engine::Component)
};

}  // namespace vantric
