/*
 * Forwards a level's lifecycle calls to scene events. Winning and losing have no such call, so
 * they come from GameplayManager's events, without the level index.
 */
#include "core/flow/gameplay_behaviour_event_effect.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(GameplayBehaviourEventEffect, OnSetup, OnStop, OnWin, OnLose, OnUnsetup)

void GameplayBehaviourEventEffect::WhenCreated() {
    GameplayManager::Instance()->OnGameWon.AddListener(this, [this] { OnWin.Invoke(); });
    GameplayManager::Instance()->OnGameOver.AddListener(this, [this] { OnLose.Invoke(); });
}

}  // namespace vantric
