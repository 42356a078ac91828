/*
 * Connects scene events with the course of the level in both directions: some components end it or
 * switch states, another passes its loss on.
 */
#include "core/flow/game_flow_effects.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(WinLoseGameEffect, WinGame, LoseGame)
ENGINE_DESCRIBE(EffectChangeGameState, GameState, Execute)
ENGINE_DESCRIBE(GameOverEffect, OnGameOverEvent)

void WinLoseGameEffect::WinGame() {
    GameplayManager::Instance()->GameWon();
}

void WinLoseGameEffect::LoseGame() {
    GameplayManager::Instance()->GameOver();
}

void GameOverEffect::WhenEnabled() {
    GameplayManager::Instance()->OnGameOver.AddListener(this, &GameOverEffect::HandleGameOver);
}

void GameOverEffect::WhenDisabled() {
    // The manager may already be gone when this is disabled, as during teardown.
    if (const auto game = GameplayManager::Instance())
        game->OnGameOver.RemoveListener(this, &GameOverEffect::HandleGameOver);
}

}  // namespace vantric
