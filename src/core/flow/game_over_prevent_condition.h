#pragma once

#include "engine/engine.h"

namespace vantric {

/// A veto on losing, listed in the GameplayManager.
class GameOverPreventConditionBase : public engine::Component {
public:
    virtual bool IsGameOverPrevented() = 0;

    ENGINE_CLASS(GameOverPreventConditionBase, engine::Component)
};

/// Prevents losing on the first levels, up to LevelManager::MaxLevelIndexToPreventGameOver.
class GameOverPreventConditionLevelIndex : public GameOverPreventConditionBase {
public:
    bool IsGameOverPrevented() override;

    ENGINE_CLASS(GameOverPreventConditionLevelIndex, GameOverPreventConditionBase)
};

}  // namespace vantric
