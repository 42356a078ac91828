/*
 * Creates balls, tracks those in flight and counts the shots of a level. Shots come from the
 * automatic routine or from a call to Fire, and both go through the same bookkeeping. Setup resets
 * the count, and Unsetup stops the routine before clearing the balls.
 */
#include "modes/shardvolley/shardvolley_cannon_manager.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(ShardVolleyCannonManager, Instance, Autofire, BallTemplate, InitialDelay, DelayBetweenFiring,
                _lastDelayBetweenFiring, SpawnPositionTransform, BallInstances, OnBallFired, CurrentBall,
                UsedBallCountThisLevel, Fire, FireInGameplay, OnBallDestroy, ClearBalls, OnBallCollidedFirstGlass)

namespace {

constexpr std::string_view SpawnRoutineName = "SpawnCRT";

}  // namespace

void ShardVolleyCannonManager::Setup() {
    UsedBallCountThisLevel = 0;
    if (Autofire) StartRoutine(SpawnRoutineName, SpawnCRT());
}

engine::Routine ShardVolleyCannonManager::SpawnCRT() {
    co_await engine::Seconds(InitialDelay);
    while (true) {
        Fire();
        // The wait is rebuilt only when the delay differs, so a new DelayBetweenFiring takes
        // effect after the next shot. A wait already running is not shortened.
        if (DelayBetweenFiring != _lastDelayBetweenFiring) {
            _lastDelayBetweenFiring = DelayBetweenFiring;
            _wfs = engine::Seconds(DelayBetweenFiring);
        }
        co_await _wfs;
    }
}

void ShardVolleyCannonManager::Fire() {
    const auto ball =
        engine::Instantiate(BallTemplate, SpawnPositionTransform->Position(), engine::Quaternion::Identity)
            ->GetComponent<ShardVolleyBall>();
    BallInstances.push_back(ball);
    CurrentBall = ball;
    ++UsedBallCountThisLevel;
    // The list, CurrentBall and the count are updated before the events, so listeners already see
    // this shot.
    OnCurrentBallChanged.Invoke(ball);
    OnBallFired.Invoke();
}

void ShardVolleyCannonManager::FireInGameplay() {
    if (GameplayManager::Instance()->IsInGameplay()) Fire();
}

void ShardVolleyCannonManager::OnBallDestroy(engine::Ref<ShardVolleyBall> ball) {
    // Removed from the list before it is destroyed, so ClearBalls does not meet it again.
    std::erase(BallInstances, ball);
    ball->CustomDestroy(true);
}

void ShardVolleyCannonManager::ClearBalls() {
    for (const auto& ball : BallInstances) {
        // Passing false keeps the ball's gameplay destroy event from firing during clean-up.
        if (ball) ball->CustomDestroy(false);
    }
    BallInstances.clear();
}

void ShardVolleyCannonManager::Stop() {
    if (Autofire) StopRoutine(SpawnRoutineName);
}

void ShardVolleyCannonManager::Unsetup(bool /*isQuittingGameplay*/) {
    Stop();
    ClearBalls();
    CurrentBall = {};
}

void ShardVolleyCannonManager::OnBallCollidedFirstGlass(engine::Ref<ShardVolleyBall> /*ball*/) {
    OnBallCollidedFirstGlassEvent.Invoke();
}

}  // namespace vantric
