#pragma once

#include "core/flow/state.h"

namespace vantric {

/// Lets a scene's events end the level.
class WinLoseGameEffect : public engine::Component {
public:
    void WinGame();
    void LoseGame();

    ENGINE_CLASS(WinLoseGameEffect, engine::Component)
};

/// Lets a scene's events switch to a state.
class EffectChangeGameState : public engine::Component {
public:
    engine::Ref<State> GameState;

    void Execute() { GameState->ChangeToThisState(); }

    ENGINE_CLASS(EffectChangeGameState, engine::Component)
};

/// Raises a scene event when the level is lost, while it is enabled.
class GameOverEffect : public engine::Component {
public:
    engine::SceneEvent<> OnGameOverEvent;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void HandleGameOver() { OnGameOverEvent.Invoke(); }

    ENGINE_CLASS(GameOverEffect, engine::Component)
};

}  // namespace vantric
