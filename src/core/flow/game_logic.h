#pragma once

#include "core/flow/state_machine.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// The game's one state machine. Its states add no behaviour: they are told apart by class.
class GameLogic : public SingletonMono<GameLogic, StateMachine> {
public:
    /// Whether the game is in a state of class `T`, or of a subclass.
    template <class T>
    static bool IsIn() {
        return static_cast<bool>(Instance()->CurrentState.template As<T>());
    }

private:
    void WhenCreated() override;

    ENGINE_CLASS(GameLogic, StateMachine)
};

/// The menu, where the game begins.
class GameStateMenu : public State {
    ENGINE_CLASS(GameStateMenu, State)
};

/// A level is being chosen. It turns into gameplay at once.
class GameStateSetup : public State {
    ENGINE_CLASS(GameStateSetup, State)
};

/// A level is being played.
class GameStateGameplay : public State {
    ENGINE_CLASS(GameStateGameplay, State)
};

/// Play stands still, at time scale 0.
class GameStatePaused : public State {
    ENGINE_CLASS(GameStatePaused, State)
};

/// The level was lost.
class GameStateGameOver : public State {
    ENGINE_CLASS(GameStateGameOver, State)
};

/// The level was won.
class GameStateLevelWon : public State {
    ENGINE_CLASS(GameStateLevelWon, State)
};

/// The level has been cleared away. One frame later the game goes on.
class GameStatePostOver : public State {
    ENGINE_CLASS(GameStatePostOver, State)
};

}  // namespace vantric
