#pragma once

#include "core/events/safe_event.h"
#include "core/services/swipe_direction.h"
#include "engine/physics/rigidbody.h"

namespace vantric {

/// Moves the grid player's body to a cell at a speed in cells per second, eased, and pauses briefly before the next
/// move may start.
class GenericGridMovementController : public engine::Component {
public:
    engine::Curve MoveCurve = engine::Curve::Linear();
    engine::SceneEvent<> OnMovementStart;
    /// The body has arrived.
    engine::SceneEvent<> OnMovementStop;
    /// The move and its pause are over.
    SafeEvent<> OnMovementFinish;
    SafeEvent<SwipeDirection> OnMovementStopDirection;

    float Speed() const { return _playerMoveSpeed; }
    float MoveDelay() const { return _delayBeforeNextMove; }

    /// `distance` is in cells.
    void MoveTo(engine::Vector3 endPos, SwipeDirection dir, float distance);
    void Unsetup();

private:
    engine::Routine MoveCRT(engine::Vector3 endPos, SwipeDirection dir, float distance);

    engine::Ref<engine::Rigidbody> _myRigidbody;
    /// Cells per second.
    float _playerMoveSpeed = 5;
    /// Seconds between the arrival and the finish.
    float _delayBeforeNextMove = 0.15f;
    engine::RoutineHandle _moveCRT;

    ENGINE_CLASS(GenericGridMovementController, engine::Component)
};

}  // namespace vantric
