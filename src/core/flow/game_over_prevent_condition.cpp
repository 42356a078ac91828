/*
 * Reports a loss as prevented whenever LevelManager denies losing by level index;
 * GameplayManager::CanLose asks the listed conditions, and one veto is enough.
 */
#include "core/flow/game_over_prevent_condition.h"

#include "core/flow/level_manager.h"

namespace vantric {

ENGINE_DESCRIBE(GameOverPreventConditionBase, IsGameOverPrevented)
ENGINE_DESCRIBE(GameOverPreventConditionLevelIndex)

bool GameOverPreventConditionLevelIndex::IsGameOverPrevented() {
    return !LevelManager::Instance()->CanLoseByLevelIndex();
}

}  // namespace vantric
