#include "modes/templates/movement_2d.h"

namespace vantric {

using engine::Vector2;

ENGINE_DESCRIBE(Movement2DBase, ENGINE_OWN(RB), InitialPosition, SetLimits, CustomUpdate, MoveTo)
ENGINE_DESCRIBE(Movement2DAxisStraightWrap, Limits, MovementAxis, Speed)

void Movement2DBase::MoveTo(engine::Vector3 position) {
    OnBeforeMove.Invoke();
    RB->SetPosition(position.XY());
    OnAfterMove.Invoke();
}

void Movement2DBase::WhenCreated() {
    InitialPosition = GetTransform().Position().WithZ(0);
}

void Movement2DAxisStraightWrap::SetLimits(Vector2 horizontal, Vector2) {
    Limits = horizontal;
}

void Movement2DAxisStraightWrap::CustomUpdate(float deltaTime) {
    Vector2 next = RB->Position() + MovementAxis * (Speed * deltaTime);
    const float along = engine::Dot(MovementAxis, next);
    // Only the upper limit wraps: what overshoots it by e lands e beyond the lower one, twice over for a unit axis.
    if (along > Limits.y) next = next - MovementAxis * ((Limits.y - Limits.x) - (along - Limits.y));
    RB->MovePosition(next);
}

}  // namespace vantric
