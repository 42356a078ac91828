/*
 * Starts the game's state machine, with the levels initialised before the machine itself.
 */
#include "core/flow/game_logic.h"

#include "core/flow/level_manager.h"

namespace vantric {

ENGINE_DESCRIBE(GameLogic, Instance)
ENGINE_DESCRIBE(GameStateMenu)
ENGINE_DESCRIBE(GameStateSetup)
ENGINE_DESCRIBE(GameStateGameplay)
ENGINE_DESCRIBE(GameStatePaused)
ENGINE_DESCRIBE(GameStateGameOver)
ENGINE_DESCRIBE(GameStateLevelWon)
ENGINE_DESCRIBE(GameStatePostOver)

void GameLogic::WhenCreated() {
    BecomeInstance();
    // Comes after BecomeInstance, so that Instance() already answers during set-up.
    LevelManager::Instance()->Initialize();
    Initialize();
}

}  // namespace vantric
