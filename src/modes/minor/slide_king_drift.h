#pragma once

#include "engine/physics/rigidbody.h"

namespace vantric {

/// The drive of SlideKing's car: throttle pushes the body along the car's heading, and steering turns the heading in
/// proportion to the car's speed, so the body slides on while it turns.
class DriftMovementBehaviour : public engine::Component {
public:
    /// x: steering, y: throttle (forward positive). Other components write it.
    engine::Vector2 ExternalInputDirection;
    engine::Ref<engine::Rigidbody> MyRigidbody;
    engine::Ref<engine::Transform> MyTransform;
    /// Force per unit of throttle per second.
    float Speed = 5000;
    /// Degrees of heading per unit of speed, of steering and second.
    float Steering = 5;

    void SetExternalInputDirection(engine::Vector2 direction) { ExternalInputDirection = direction; }

private:
    void EachPhysicsStep() override;

    ENGINE_CLASS(DriftMovementBehaviour, engine::Component)
};

/// Writes the car's input from the arrow keys (or W, A, S, D), or from a held pointer: holding drives forward, and
/// the pointer's distance sideways from where it went down steers. Quiet outside gameplay.
class SlideKingInput : public engine::Component {
public:
    engine::Ref<DriftMovementBehaviour> Car;
    /// Pixels of sideways pointer travel for full steering.
    float PointerSteeringRange = 120;

private:
    void EachFrame() override;
    engine::Vector2 FromKeys() const;
    engine::Vector2 FromPointer();

    std::optional<float> _pressX;

    ENGINE_CLASS(SlideKingInput, engine::Component)
};

}  // namespace vantric
