/*
 * Each physics step gives the body a new height and keeps its x and z. With the curve, the height
 * follows from the accumulated time alone, so a push to the body is forgotten. Without it, the
 * height is a step on from where the body is now, and CurrentDirection carries the state.
 */
#include "effects/transform/object_mover_physics.h"

#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(ObjectMoverPhysics, _myRB, MinY, MaxY, Speed, CurrentDirection, UseCurve, Curve, StartingTimeOffset,
                AccumTime, Setup, RefreshPosition)

void ObjectMoverPhysics::Setup(float minY, float maxY, float speed, float currentDirection) {
    MinY = minY;
    MaxY = maxY;
    Speed = speed;
    CurrentDirection = currentDirection;
    if (!_myRB) _myRB = GetComponent<engine::Rigidbody>();
    RefreshPosition();
}

void ObjectMoverPhysics::RefreshPosition() {
    const engine::Vector3 position = _myRB->Position();
    _myRB->MovePosition(position.WithY(UseCurve ? HeightOnCurve() : StepAndTurnAtEnds(position.y)));
}

void ObjectMoverPhysics::EachPhysicsStep() {
    RefreshPosition();
    // Counted after the move, so the first height on the curve is the one for StartingTimeOffset.
    AccumTime += engine::Time::Step();
}

float ObjectMoverPhysics::HeightOnCurve() const {
    const float travelled = (StartingTimeOffset + AccumTime) * Speed;
    const float progress = RepeatedProgress(travelled, std::abs(MaxY - MinY), PassRepeat::Mirror);
    return engine::Lerp(MinY, MaxY, Curve.Evaluate(progress));
}

float ObjectMoverPhysics::StepAndTurnAtEnds(float height) {
    height += engine::Time::Step() * Speed * CurrentDirection;
    // Reaching or passing an end turns the direction and lands exactly on that end: between 0 and
    // 1, a height of 1.04 becomes 1, and the next step leads down.
    if (height > MinY && height < MaxY) return height;
    CurrentDirection = -CurrentDirection;
    return height <= MinY ? MinY : MaxY;
}

}  // namespace vantric
