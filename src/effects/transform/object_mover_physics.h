#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

/// A lift: moves its kinematic body up and down between two heights, by a curve or at a steady speed.
class ObjectMoverPhysics : public engine::Component {
public:
    float MinY = 0;
    float MaxY = 1;
    float Speed = 1;
    /// Without the curve: 1 is up and -1 down.
    float CurrentDirection = 1;
    bool UseCurve = true;
    engine::Curve Curve;
    float StartingTimeOffset = 0;
    float AccumTime = 0;

    /// Also takes the first step.
    void Setup(float minY, float maxY, float speed, float currentDirection);
    void RefreshPosition();

private:
    void BeforeFirstFrame() override { _myRB = GetComponent<engine::Rigidbody>(); }
    void EachPhysicsStep() override;
    float HeightOnCurve() const;
    float StepAndTurnAtEnds(float height);

    engine::Ref<engine::Rigidbody> _myRB;

    ENGINE_CLASS(ObjectMoverPhysics, engine::Component)
};

}  // namespace vantric
