#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace vantric {

/// A person who zigzags down the street away from the monster. However they leave the level, they add to its reward.
class Vorplunch_Stickman : public engine::Component {
public:
    /// Its "State" is 1 while running and 2 while stopped.
    engine::Ref<engine::Animator> StickmanAnimator;
    /// Units per second.
    float Speed = 0;
    /// The lowest and the highest world x of the street.
    engine::Vector2 MinMaxSides;
    /// What the person looks out for.
    engine::LayerMask LayerMask;

    void StartPanic(engine::Ref<engine::Transform> target);
    void TweenNull() { _tween = {}; }

private:
    void BeforeFirstFrame() override;
    void EachPhysicsStep() override;
    void WhenDisabled() override;

    void SetRunning(bool isRunning);
    bool IsFacingWall() const;
    void TurnBackIntoStreet();
    void TurnTo(float yaw);
    engine::Routine Steering();

    bool _isRunnin = false;
    /// The monster has passed, and the person has turned round.
    bool _runninBack = false;
    /// The yaw, in degrees.
    float _rotation = 0;
    engine::Ref<engine::Transform> _target;
    engine::RoutineHandle _steringCRT;
    engine::Tween _tween;

    ENGINE_CLASS(Vorplunch_Stickman, engine::Component)
};

}  // namespace vantric
