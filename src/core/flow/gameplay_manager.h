#pragma once

#include "core/flow/game_logic.h"
#include "core/flow/game_over_prevent_condition.h"
#include "core/flow/gameplay_behaviour_base.h"

namespace vantric {

/// Turns GameLogic's switches into the lifecycle of the listed gameplay components, and raises the game's events.
/// A mode ends a level only through GameWon and GameOver.
class GameplayManager : public SingletonMono<GameplayManager> {
public:
    /// (didWin, keepScore), once the level of a set-up has been chosen.
    SafeEvent<bool, bool> OnSetupGameplayDone;
    /// After a set-up that did not move on to the next level.
    SafeEvent<> OnSessionStart;
    // These three carry the level index. They come before the components and the state are touched.
    SafeEvent<int> OnGameStart;
    SafeEvent<int> OnGameOver;
    SafeEvent<int> OnGameWon;
    SafeEvent<> OnGameStop;
    /// (isQuittingGameplay), after every component has been unset.
    SafeEvent<bool> OnUnsetup;
    /// (ShouldSetupGameplayInMenu)
    SafeEvent<bool> OnMenuEntered;
    SafeEvent<> OnMenuExited;
    SafeEvent<> OnGameStateChangedStateless;
    /// (old, new)
    SafeEvent<engine::Ref<State>, engine::Ref<State>> OnGameStateChanged;

    /// Driven in this order.
    std::vector<engine::Ref<GameplayBehaviourBase>> GameplayBehaviourList;
    std::vector<engine::Ref<GameOverPreventConditionBase>> GameOverPreventConditionList;
    bool ShouldSetupGameplayInMenu = false;
    bool OverridePreventLose = false;
    bool ShouldAutoGoToNextState = true;
    /// Where to go after post-over, in place of set-up.
    engine::Ref<State> CustomStateAfterOver;

    bool IsInMenu() const { return GameLogic::IsIn<GameStateMenu>(); }
    bool IsInGameplay() const { return GameLogic::IsIn<GameStateGameplay>(); }
    bool IsGameWon() const { return GameLogic::IsIn<GameStateLevelWon>(); }
    bool IsGameLost() const { return GameLogic::IsIn<GameStateGameOver>(); }
    bool IsGameStateFinished() const { return IsGameWon() || IsGameLost(); }
    bool WasGameWon() const;
    bool DidCallSetupFromMenu() const { return _didCallSetupFromMenu; }
    bool DidSetupStateComeFromMenu() const { return _didSetupStateComeFromMenu; }
    bool CanLose() const;

    // Both act only during gameplay.
    void GameWon();
    void GameOver();

    void GoToMenu();
    void GoToSetup();
    void DoResetLevelKeepScore();
    void DoNextLevelKeepScore();
    /// Leaves post-over.
    void ProgressToNextState();
    void SetFromOverWonToMenuLevelFlag() { _didGoFromOverToMenuAndChangedLevel = true; }

    void SetupFromSetupState(engine::Ref<State> lastState);
    void SetupGameplay(bool isNextlevel, bool keepScore, bool didGoOverToMenuSetLevel);

    // These drive the components.
    void GameStart();
    void Pause();
    void Resume();
    void Stop();
    void Unsetup(bool isQuittingGameplay);

private:
    void WhenCreated() override { BecomeInstance(); }
    void BeforeFirstFrame() override;

    void HandleStateChanged(engine::Ref<State> lastState, engine::Ref<State> newState);
    void HandlePostStateChanged(engine::Ref<State> lastState, engine::Ref<State> newState);
    void EnterMenu(engine::Ref<State> lastState);
    void EnterSetup(engine::Ref<State> lastState);
    void FollowPause(engine::Ref<State> lastState, engine::Ref<State> newState);
    engine::Routine NextStateCRT();

    engine::Ref<State> _stateBeforeOver;
    bool _shouldResetLevelKeepScore = false;
    bool _shouldNextLevelKeepScore = false;
    bool _didCallSetupFromMenu = false;
    /// The level was advanced on the way to CustomStateAfterOver, so the coming set-up must not advance it again.
    bool _didGoFromOverToMenuAndChangedLevel = false;
    bool _didSetupStateComeFromMenu = false;

    ENGINE_CLASS(GameplayManager, engine::Component)
};

}  // namespace vantric
