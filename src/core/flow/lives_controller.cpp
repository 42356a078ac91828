/*
 * Counts lives and links them to the course of the game. LivesBridge resets the lives at each game
 * start and ends the game when a loss leaves 0.
 */
#include "core/flow/lives_controller.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(LivesController, Instance, InitialLives, CanLoseLives, CurrentLives, HasAllLives, SetNewLives,
                LoseALife, ResetLives)
ENGINE_DESCRIBE(LivesBridge)

void LivesController::SetNewLives(int value) {
    const int previous = std::exchange(CurrentLives, value);
    OnLivesChanged.Invoke(previous, value);
    // A refill or an equal value raises only OnLivesChanged.
    if (CurrentLives < previous) OnLifeLost.Invoke(CurrentLives);
}

void LivesController::LoseALife() {
    // CanLoseLives guards this path alone; SetNewLives can still lower the count. At 0 nothing is
    // raised, so another hit does not end the game twice.
    if (CanLoseLives && CurrentLives > 0) SetNewLives(CurrentLives - 1);
}

void LivesBridge::BeforeFirstFrame() {
    GameplayManager::Instance()->OnGameStart.AddListener(this, [] { LivesController::Instance()->ResetLives(); });
    LivesController::Instance()->OnLifeLost.AddListener(this, &LivesBridge::HandleLifeLost);
}

void LivesBridge::HandleLifeLost(int livesLeft) {
    if (livesLeft == 0) GameplayManager::Instance()->GameOver();
}

}  // namespace vantric
