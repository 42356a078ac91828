#pragma once

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "core/services/singleton_mono.h"
#include "modes/shardvolley/shardvolley_ball.h"

namespace vantric {

/// Fires balls at the turntable, by itself at a steady rhythm or when scene wiring asks, and counts them.
class ShardVolleyCannonManager : public SingletonMono<ShardVolleyCannonManager, GameplayBehaviourBase> {
public:
    /// Fire by itself during play.
    bool Autofire = true;
    engine::Ref<engine::SceneObject> BallTemplate;
    /// Seconds from set-up to the first automatic shot.
    float InitialDelay = 0;
    /// Seconds between automatic shots.
    float DelayBetweenFiring = 2;
    /// The muzzle.
    engine::Ref<engine::Transform> SpawnPositionTransform;
    /// Balls in flight.
    std::vector<engine::Ref<ShardVolleyBall>> BallInstances;
    SafeEvent<engine::Ref<ShardVolleyBall>> OnCurrentBallChanged;
    SafeEvent<> OnBallCollidedFirstGlassEvent;
    engine::SceneEvent<> OnBallFired;
    /// The last ball fired, until the next or the unset-up; it may have been removed since.
    engine::Ref<ShardVolleyBall> CurrentBall;
    int UsedBallCountThisLevel = 0;

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

    void Fire();
    /// Fires only in play.
    void FireInGameplay();
    void OnBallDestroy(engine::Ref<ShardVolleyBall> ball);
    void ClearBalls();
    void OnBallCollidedFirstGlass(engine::Ref<ShardVolleyBall> ball);

private:
    engine::Routine SpawnCRT();

    /// The delay for which `_wfs` was made.
    float _lastDelayBetweenFiring = 0;
    engine::Wait _wfs = engine::Seconds(0);

    ENGINE_CLASS(ShardVolleyCannonManager, GameplayBehaviourBase)
};

}  // namespace vantric
