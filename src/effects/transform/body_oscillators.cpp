/*
 * Sways rigid bodies, or a plain transform, on a sine around a position taken when the component
 * is enabled. Each update works out the place from that stored position and the time, so errors do
 * not build up.
 */
#include "effects/transform/body_oscillators.h"

#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(SinePositionPhysics, ENGINE_OWN(_rigidbody), ENGINE_OWN(_transform), UseTransform, Axis,
                IsOffsetAbsolute, MinOffset, MaxOffset, InitialPosition)
ENGINE_DESCRIBE(SineUpDownPhysics, ENGINE_OWN(RB), InitialPosition, MinYOffset, MaxYOffset, Period,
                ResetPositionOnDisable)

void SinePositionPhysics::WhenEnabled() {
    InitialPosition = _rigidbody->Position();
    // Clears the parts that the axis moves: with axis (1, 0, 0), a body at (3, 2, 4) sways from
    // (0, 2, 4).
    if (IsOffsetAbsolute) InitialPosition = AxisChoice::NonZeroIn(Axis).Mix(engine::Vector3::Zero, InitialPosition);
    TakeTimeOffsetFrom(InitialPosition);
}

void SinePositionPhysics::EachPhysicsStep() {
    // UseTransform picks one of the two updates, so they never both move the object.
    if (!UseTransform) _rigidbody->MovePosition(SwayedPosition());
}

void SinePositionPhysics::EachFrame() {
    if (UseTransform) _transform->SetPosition(SwayedPosition());
}

void SineUpDownPhysics::EachPhysicsStep() {
    const float height = engine::Lerp(MinYOffset, MaxYOffset, UnitSine(Period * engine::Time::Now()));
    RB->MovePosition(InitialPosition + engine::Vector3::Up * height);
}

void SineUpDownPhysics::WhenDisabled() {
    if (ResetPositionOnDisable) RB->SetPosition(InitialPosition);
}

void SineUpDownPhysics::DrawGuides(bool isSelected) {
    if (isSelected) DrawSwingGuide(RB->Position(), engine::Vector3::Up, MinYOffset, MaxYOffset);
}

}  // namespace vantric
