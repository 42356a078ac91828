#pragma once

#include "core/events/safe_event.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace vantric {

/// A mover of a 2D body, stepped by whatever drives it.
class Movement2DBase : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> RB;
    /// Around a jump by MoveTo.
    SafeEvent<> OnBeforeMove;
    SafeEvent<> OnAfterMove;
    /// The body's place when the component was created, with z = 0.
    engine::Vector3 InitialPosition;

    virtual void SetLimits(engine::Vector2 /*horizontal*/, engine::Vector2 /*vertical*/) {}
    /// One step of `deltaTime` seconds.
    virtual void CustomUpdate(float deltaTime) = 0;
    /// Puts the body there at once, not by a swept move.
    virtual void MoveTo(engine::Vector3 position);

protected:
    void WhenCreated() override;

    ENGINE_CLASS(Movement2DBase, engine::Component)
};

/// Travels along an axis and wraps round to the lower limit when it passes the upper one.
class Movement2DAxisStraightWrap : public Movement2DBase {
public:
    /// Lower and upper limit along the axis.
    engine::Vector2 Limits{-8, 8};
    engine::Vector2 MovementAxis{1, 0};
    /// Units per second.
    float Speed = 2;

    /// The vertical range plays no part.
    void SetLimits(engine::Vector2 horizontal, engine::Vector2 vertical) override;
    void CustomUpdate(float deltaTime) override;

    ENGINE_CLASS(Movement2DAxisStraightWrap, Movement2DBase)
};

}  // namespace vantric
