#pragma once

#include "core/events/safe_event.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

/// Runs a body along z at a constant speed, and lets input move it sideways within a range.
class GenericStraightRunnerMovementController : public engine::Component {
public:
    SafeEvent<float> OnXPositionChangedNormalized;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float PositionZ() const { return _transform->Position().z; }
    float PositionX() const { return _rigidbody->Position().x; }
    /// From 0 at the left of the range to 1 at its right.
    float PositionXNormalized() const { return engine::InverseLerp(_xRange.x, _xRange.y, PositionX()); }

    /// Starts to run, from wherever the body is.
    void Setup();
    void Stop() { _canMove = false; }
    /// Works while stopped too.
    void Move(float deltaX);
    void CustomPhysicsStep();

private:
    void EachPhysicsStep() override;
    void MoveBodyTo(engine::Vector3 position);

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Transform> _transform;
    float _speed = 5;
    float _moveFactor = 1;
    engine::Vector2 _xRange{-2, 2};
    bool _canMove = false;
    /// Off when something else calls CustomPhysicsStep.
    bool _selfCallPhysicsStep = true;

    ENGINE_CLASS(GenericStraightRunnerMovementController, engine::Component)
};

}  // namespace vantric
