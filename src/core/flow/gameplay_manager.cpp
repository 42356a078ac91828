/*
 * Answers GameLogic's state changes by choosing the level and driving the listed components.
 * Entering set-up picks the level, and the post-change handler then moves on to gameplay, where
 * GameStart sets the components up. A win or loss changes the state and stops them. Post-over
 * unsets them and, a frame later, can lead to set-up again or to CustomStateAfterOver. Flags carry
 * a choice made in one state to the set-up that comes later.
 */
#include "core/flow/gameplay_manager.h"

#include "core/flow/level_manager.h"

namespace vantric {

namespace {

template <class... StateClasses>
bool Is(engine::Ref<State> state) {
    return (state.As<StateClasses>() || ... || false);
}

int LevelIndex() {
    return LevelManager::Instance()->CurrentLevelIndex();
}

}  // namespace

ENGINE_DESCRIBE(GameplayManager, Instance, GameplayBehaviourList, GameOverPreventConditionList,
                ShouldSetupGameplayInMenu, OverridePreventLose, ShouldAutoGoToNextState, CustomStateAfterOver, IsInMenu,
                IsInGameplay, IsGameWon, IsGameLost, IsGameStateFinished, WasGameWon, DidCallSetupFromMenu,
                DidSetupStateComeFromMenu, CanLose, GameWon, GameOver, GoToMenu, GoToSetup, DoResetLevelKeepScore,
                DoNextLevelKeepScore, ProgressToNextState, SetFromOverWonToMenuLevelFlag, SetupFromSetupState,
                SetupGameplay, GameStart, Pause, Resume, Stop, Unsetup)

bool GameplayManager::WasGameWon() const {
    return Is<GameStateLevelWon>(GameLogic::Instance()->LastState);
}

bool GameplayManager::CanLose() const {
    // An empty list allows losing.
    return std::ranges::none_of(GameOverPreventConditionList, [](auto veto) { return veto->IsGameOverPrevented(); });
}

void GameplayManager::GameWon() {
    if (!IsInGameplay()) return;
    OnGameWon.Invoke(LevelIndex());
    GameLogic::Instance()->ChangeState<GameStateLevelWon>();
    Stop();
}

void GameplayManager::GameOver() {
    if (!IsInGameplay()) return;
    // The override or a single veto lets play go on: no event, state change or stop follows.
    if (OverridePreventLose || !CanLose()) return engine::Log::Error("GameOver() - OverridePreventLose is true", this);
    OnGameOver.Invoke(LevelIndex());
    GameLogic::Instance()->ChangeState<GameStateGameOver>();
    Stop();
}

void GameplayManager::GoToMenu() {
    // Comes before the change of state, because entering the menu may already set up the next
    // level.
    Unsetup(true);
    GameLogic::Instance()->ChangeState<GameStateMenu>();
}

void GameplayManager::GoToSetup() {
    GameLogic::Instance()->ChangeState<GameStateSetup>();
}

void GameplayManager::DoResetLevelKeepScore() {
    // Remembered for SetupFromSetupState, since post-over has to unset the components first.
    _shouldResetLevelKeepScore = true;
    GameLogic::Instance()->ChangeState<GameStatePostOver>();
}

void GameplayManager::DoNextLevelKeepScore() {
    _shouldNextLevelKeepScore = true;
    GameLogic::Instance()->ChangeState<GameStatePostOver>();
}

void GameplayManager::ProgressToNextState() {
    if (!CustomStateAfterOver) return GoToSetup();
    // WasGameWon reads the state before the present one, so it must be asked before post-over is
    // left.
    if (WasGameWon()) {
        LevelManager::Instance()->SetNewCurrentLevelIndex(true);
        SetFromOverWonToMenuLevelFlag();
    }
    GameLogic::Instance()->ChangeState(CustomStateAfterOver);
}

void GameplayManager::SetupFromSetupState(engine::Ref<State> lastState) {
    // The exchange clears the flag as it reads it, so one request serves one set-up.
    if (std::exchange(_shouldResetLevelKeepScore, false)) return SetupGameplay(false, true, false);
    if (std::exchange(_shouldNextLevelKeepScore, false)) return SetupGameplay(true, true, false);

    // A bonus level is played once: any other set-up moves past it too.
    const bool followsWin = Is<GameStatePostOver>(lastState) && Is<GameStateLevelWon>(_stateBeforeOver);
    const bool advances = followsWin || LevelManager::Instance()->IsBonusLevel();
    // A win followed by post-over gives true and true: the next level, with the score kept. A loss
    // on an ordinary level gives false and false, which starts a new session.
    SetupGameplay(advances, advances, _didGoFromOverToMenuAndChangedLevel);
    _didGoFromOverToMenuAndChangedLevel = false;
}

void GameplayManager::SetupGameplay(bool isNextlevel, bool keepScore, bool didGoOverToMenuSetLevel) {
    // If the level was advanced earlier, the index is left alone, and listeners are told of a win
    // with the score kept, whatever the other two arguments say.
    if (!didGoOverToMenuSetLevel) LevelManager::Instance()->SetNewCurrentLevelIndex(isNextlevel);
    OnSetupGameplayDone.Invoke(didGoOverToMenuSetLevel || isNextlevel, didGoOverToMenuSetLevel || keepScore);
    if (!didGoOverToMenuSetLevel && !isNextlevel) OnSessionStart.Invoke();
}

void GameplayManager::GameStart() {
    OnGameStart.Invoke(LevelIndex());
    CallOnEach(GameplayBehaviourList, &GameplayBehaviourBase::Setup);
    // Cleared last, so components can still ask during Setup whether the menu made the set-up.
    _didCallSetupFromMenu = false;
}

void GameplayManager::Pause() {
    CallOnEach(GameplayBehaviourList, &GameplayBehaviourBase::Pause);
}

void GameplayManager::Resume() {
    CallOnEach(GameplayBehaviourList, &GameplayBehaviourBase::Resume);
}

void GameplayManager::Stop() {
    OnGameStop.Invoke();
    CallOnEach(GameplayBehaviourList, &GameplayBehaviourBase::Stop);
}

void GameplayManager::Unsetup(bool isQuittingGameplay) {
    CallOnEach(GameplayBehaviourList, &GameplayBehaviourBase::Unsetup, isQuittingGameplay);
    OnUnsetup.Invoke(isQuittingGameplay);
}

void GameplayManager::BeforeFirstFrame() {
    const auto logic = GameLogic::Instance();
    logic->OnStateChanged.AddListener(this, &GameplayManager::HandleStateChanged);
    // The current state may have been entered before this listener was added, so it is handled
    // once by hand, with no state before it.
    HandleStateChanged(nullptr, logic->CurrentState);
    logic->OnPostStateChanged.AddListener(this, &GameplayManager::HandlePostStateChanged);
}

void GameplayManager::HandleStateChanged(engine::Ref<State> lastState, engine::Ref<State> newState) {
    if (Is<GameStateMenu>(newState)) EnterMenu(lastState);
    if (Is<GameStateSetup>(newState)) EnterSetup(lastState);
    // Returning from a pause must not set the components up a second time.
    if (Is<GameStateGameplay>(newState) && !Is<GameStatePaused>(lastState)) GameStart();
    FollowPause(lastState, newState);
    if (Is<GameStatePostOver>(newState)) {
        // By the time of set-up the last state is post-over itself, so the win or loss before it
        // has to be kept here.
        _stateBeforeOver = lastState;
        Unsetup(false);
    }
    if (Is<GameStateMenu>(lastState) && !Is<GameStateMenu>(newState)) OnMenuExited.Invoke();
    OnGameStateChangedStateless.Invoke();
    OnGameStateChanged.Invoke(lastState, newState);
}

void GameplayManager::HandlePostStateChanged(engine::Ref<State>, engine::Ref<State> newState) {
    // Done here and not in HandleStateChanged, where a second change would begin before the events
    // of the first had all been raised.
    if (Is<GameStateSetup>(newState)) GameLogic::Instance()->ChangeState<GameStateGameplay>();
    if (Is<GameStatePostOver>(newState)) StartRoutine("NextStateCRT", NextStateCRT());
}

void GameplayManager::EnterMenu(engine::Ref<State> lastState) {
    // No last state, as at start-up, passes. A state other than the three named skips both the
    // set-up and OnMenuEntered.
    if (lastState && !Is<GameStatePostOver, GameStateGameOver, GameStatePaused>(lastState)) return;
    if (ShouldSetupGameplayInMenu) {
        _didCallSetupFromMenu = true;
        SetupFromSetupState(nullptr);
    }
    OnMenuEntered.Invoke(ShouldSetupGameplayInMenu);
}

void GameplayManager::EnterSetup(engine::Ref<State> lastState) {
    _didSetupStateComeFromMenu = Is<GameStateMenu>(lastState);
    // Without this check, a level chosen in the menu would be chosen again on the way to gameplay.
    const bool wasSetUpInMenu = _didSetupStateComeFromMenu && ShouldSetupGameplayInMenu;
    if (!wasSetUpInMenu) SetupFromSetupState(lastState);
}

void GameplayManager::FollowPause(engine::Ref<State> lastState, engine::Ref<State> newState) {
    if (Is<GameStatePaused>(newState)) {
        engine::Time::SetScale(0);
        Pause();
    } else if (Is<GameStatePaused>(lastState)) {
        engine::Time::SetScale(1);
        // Time runs again whichever state follows the pause, but the components resume only for
        // gameplay, not when the player leaves for the menu.
        if (Is<GameStateGameplay>(newState)) Resume();
    }
}

engine::Routine GameplayManager::NextStateCRT() {
    co_await engine::NextFrame();
    // Read after the wait. When it is off, the game stays in post-over until something else moves
    // it on.
    if (ShouldAutoGoToNextState) ProgressToNextState();
}

}  // namespace vantric
