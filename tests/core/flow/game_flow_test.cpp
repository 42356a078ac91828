/*
 * Plays the game's flow from the menu through levels and results, and checks the calls, events,
 * log lines and stored values that come out. Scenes are given as JSON, and the tests move on by
 * StartLevel, GameWon or GameOver, LeaveResult and Step. FlowWitness sits in some of these scenes
 * and records what the flow does to gameplay components, so that a whole course can be compared as
 * one string.
 */
#include "core/flow/gameplay_behaviour_base_state_machine.h"
#include "core/flow/gameplay_behaviour_event_effect.h"
#include "core/flow/tutorial_manager.h"
#include "engine/device/store.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace vantric;
using GameFlow = GameTest;

/// Spells out the calls that it gets.
class FlowWitness : public GameplayBehaviourBaseUpdateable {
public:
    // Each call adds a word and a blank, so expected strings end in a blank too. The word is added
    // before the base class runs, which keeps the order right if that leads to further calls.
    std::string Calls;
    int Updates = 0;

    void Setup() override {
        Calls += "setup ";
        BaseClass::Setup();
    }
    void Pause() override {
        Calls += "pause ";
        BaseClass::Pause();
    }
    void Resume() override {
        Calls += "resume ";
        BaseClass::Resume();
    }
    void Stop() override {
        Calls += "stop ";
        BaseClass::Stop();
    }
    void Unsetup(bool isQuitting) override {
        // The flag is spelled out, so a test can tell an Unsetup on leaving for the menu from one
        // between levels.
        Calls += isQuitting ? "quit " : "unsetup ";
        BaseClass::Unsetup(isQuitting);
    }
    void CustomUpdate() override { ++Updates; }

    ENGINE_CLASS(FlowWitness, GameplayBehaviourBaseUpdateable)
};

ENGINE_DESCRIBE(FlowWitness)

constexpr std::string_view Witness = R"({"name": "Witness", "components": [{"class": "FlowWitness"}]})";

TEST_F(GameFlow, ComponentsAreDrivenThroughALevelAndUpdateOnlyInPlay) {
    LoadGame(Witness);
    const auto witness = Get<FlowWitness>("/Witness");
    const Heard setUps(Manager().OnSetupGameplayDone);
    const Heard sessions(Manager().OnSessionStart);
    StartLevel();
    // These two steps account for both updates expected below; the five in the pause and the five
    // after the win must add none.
    Step(2);
    PauseGame();
    EXPECT_EQ(engine::Time::Scale(), 0);
    Step(5);
    ResumeGame();
    Manager().GameWon();
    // The level is won already, so this must not bring a second "stop".
    Manager().GameOver();
    Step(5);
    LeaveResult();
    // Pausing right before the menu checks that leaving restores the time scale to 1, though
    // ResumeGame is not called again.
    PauseGame();
    Manager().GoToMenu();

    EXPECT_EQ(witness->Calls, "setup pause resume stop unsetup setup pause quit ");
    EXPECT_EQ(witness->Updates, 2);
    EXPECT_EQ(engine::Time::Scale(), 1);
    // Two set-ups are heard, the second after the win with both flags true. The session count
    // below stays at 1, as the second set-up does not start another.
    EXPECT_THAT(setUps.Values(), ElementsAre(std::tuple(false, false), std::tuple(true, true)));
    EXPECT_EQ(sessions.Count(), 1);
}

TEST_F(GameFlow, LeavingPostOverFromAListenerDoesNotSetUpTwice) {
    LoadGame(Witness);
    StartLevel();
    // The listener asks for the next state while the switch to GameStatePostOver is still being
    // announced, so one change runs inside another. The level must still be unset and set up just
    // once.
    Manager().OnGameStateChanged.AddListener([](engine::Ref<State>, engine::Ref<State> state) {
        if (state.As<GameStatePostOver>()) Manager().GoToSetup();
    });
    Manager().GameOver();
    LeaveResult();
    Step(2);
    EXPECT_EQ(Get<FlowWitness>("/Witness")->Calls, "setup stop unsetup setup ");
}

TEST_F(GameFlow, AWinThatLeadsToTheMenuAdvancesOnce) {
    LoadGame();
    // With the menu as the state after the result, leaving the result and starting again are
    // separate steps. Index 1 at the end shows that the win was counted at one of them, not at
    // both.
    Manager().CustomStateAfterOver = Get<State>("/Game/Menu");
    StartLevel();
    Manager().GameWon();
    LeaveResult();
    EXPECT_TRUE(Manager().IsInMenu());
    StartLevel();
    EXPECT_EQ(Levels().CurrentLevelIndex(), 1);
}

TEST_F(GameFlow, ALostBonusLevelIsSkippedAndAVetoedLossChangesNothing) {
    LoadGame();
    Levels().UseBonusLevels = true;
    // The lost level 4 is passed over, so the game goes on at 5 instead of repeating it.
    Levels().OverrideNextLevelIndex = 4;
    StartLevel();
    Manager().GameOver();
    LeaveResult();
    EXPECT_EQ(Levels().CurrentLevelIndex(), 5);

    // The limit equals the current index 5, which shows that the bound itself still prevents the
    // loss. The game then stays in gameplay and logs the reason.
    Levels().MaxLevelIndexToPreventGameOver = 5;
    Manager().GameOverPreventConditionList = {Add<GameOverPreventConditionLevelIndex>()};
    Manager().GameOver();
    EXPECT_TRUE(Manager().IsInGameplay());
    EXPECT_EQ(Logged("GameOver() - OverridePreventLose is true"), 1);
}

TEST_F(GameFlow, TheTutorialRepeatsUntilWonAndLevelZeroFollowsIt) {
    LoadGame(R"({"components": [{"class": "TutorialManager"}]})");
    const Heard started(Manager().OnGameStart);
    StartLevel();
    // The loss repeats the tutorial, the first win leads to level 0 and the second to level 1.
    // With the tutorial's own start, that makes the indices 0, 0, 0, 1.
    for (const bool wins : {false, true, true}) {
        wins ? Manager().GameWon() : Manager().GameOver();
        LeaveResult();
    }
    EXPECT_THAT(started.Values(), ElementsAre(0, 0, 0, 1));
    EXPECT_EQ(engine::Store::GetInt("PPKey_DidPlayTutorial"), 1);
}

TEST_F(GameFlow, ResettingFromAWinUnsetsTheOldLevel) {
    // A negative index in the store is read as 0. It must be written before LoadGame, which is
    // when it is read.
    engine::Store::SetInt("PPKey_CurrentLevel", -7);
    LoadGame(Witness);
    EXPECT_EQ(Levels().CurrentLevelIndex(), 0);
    Levels().SetCurrentLevelIndex(3);
    StartLevel();
    Manager().GameWon();
    // The reset comes while the win's result is still showing. The old level gets its Unsetup,
    // with the quitting flag, before the new set-up, and the win does not move the index on from
    // 0.
    Levels().ResetCurrentLevelIndexTo0();
    EXPECT_EQ(Get<FlowWitness>("/Witness")->Calls, "setup stop quit setup ");
    EXPECT_EQ(Levels().CurrentLevelIndex(), 0);
}

TEST_F(GameFlow, AStoredLevelIndexOutsideTheLevelsIsReadWithinThem) {
    struct Case {
        int Stored;
        int Used;
    };
    // Indices are held within 0 and 1,000,000, both included. A win then adds one but stops at the
    // top: -1 is used as 0 and becomes 1, while 1,000,001 is used as 1,000,000 and stays there.
    for (const auto [stored, used] : {Case{std::numeric_limits<int>::min(), 0},
                                      {-1, 0},
                                      {1'000'001, 1'000'000},
                                      {std::numeric_limits<int>::max(), 1'000'000}}) {
        engine::Store::SetInt("PPKey_CurrentLevel", stored);
        LoadGame();
        StartLevel();
        EXPECT_EQ(Levels().CurrentLevelIndex(), used) << stored;
        Manager().GameWon();
        LeaveResult();
        EXPECT_EQ(Levels().CurrentLevelIndex(), std::min(used + 1, 1'000'000)) << stored;
        // The message carries the stored number, not the corrected one, so each case finds its own
        // line.
        EXPECT_EQ(Logged(engine::Format(R"(holds {0} under "PPKey_CurrentLevel")", stored)), 1);
        Restart();
    }
}

TEST_F(GameFlow, RefusedSwitchesAreLoggedAndChangeNothing) {
    LoadGame();
    const auto logic = GameLogic::Instance();
    const Heard switches(logic->OnStateChanged);
    const auto stranger = Add<State>();
    // The game is in the menu already, so this is the first refused switch. The calls after it try
    // an unknown ID, an empty reference, a state that the machine does not hold, and a state that
    // belongs to no machine; the lines below follow that order.
    GoTo<GameStateMenu>();
    logic->ChangeState("Nowhere");
    logic->ChangeState(engine::Ref<State>());
    logic->ChangeState(stranger);
    stranger->ChangeToThisState();
    for (const char* line : {"same state: GameStateMenu", "No State with ID \"Nowhere\"", "to no state",
                             "unregistered state", "No StateMachine"}) {
        EXPECT_EQ(Logged(line), 1) << line;
    }
    EXPECT_EQ(switches.Count(), 0);
}

TEST_F(GameFlow, AStateListedAfterADuplicateIsNotRegistered) {
    // Twin repeats the ID of A, and registration ends there, so C is unknown both by reference and
    // by ID. The machine is kept from entering an initial state, so CurrentState stays empty when
    // both switches fail.
    Load(R"({"name": "Machine", "components": [{"class": "StateMachine", "ResetToInitialStateInInitialize": false,
        "States": ["/A#State", "/Twin#State", "/C#State"]}]},
        {"name": "A", "components": [{"class": "State", "_id": "A"}]},
        {"name": "Twin", "components": [{"class": "State", "_id": "A"}]},
        {"name": "C", "components": [{"class": "State", "_id": "C"}]})");
    const auto machine = Get<StateMachine>("/Machine");
    machine->Initialize();
    machine->ChangeState(Get<State>("/C"));
    machine->ChangeState("C");
    EXPECT_EQ(Logged("registered already"), 1);
    EXPECT_EQ(Logged("unregistered state C"), 1);
    EXPECT_EQ(Logged("No State with ID \"C\""), 1);
    EXPECT_FALSE(machine->CurrentState);
}

TEST_F(GameFlow, ALevelStoppedBeforeItsFirstUpdateNeverUpdates) {
    LoadGame(Witness);
    const auto witness = Get<FlowWitness>("/Witness");
    // The first update is put off by a frame, and the win comes before that frame. The three steps
    // afterwards would show an update that was still waiting.
    witness->WaitFrameBeforeUpdating = true;
    StartLevel();
    Manager().GameWon();
    Step(3);
    EXPECT_EQ(witness->Updates, 0);
}

TEST_F(GameFlow, PhasesRunOneAtATimeAndTheLastEvaluatorWins) {
    // Phase A holds the witness, which does not update itself, so its updates come from the phase.
    // The evaluator of A leads on to B, and that of B, the last one, wins the game.
    LoadGame(R"({"name": "Phases", "components": [
        {"class": "GameplayBehaviourBaseStateMachine", "InitialState": "./A", "StateList": ["./A", "./B"]},
        {"class": "GameplayBehaviourEventEffect"}], "children": [
        {"name": "A", "components": [{"class": "FlowWitness", "IsSelfUpdating": false},
            {"class": "GameplayBehaviourBaseStateNextEvaluator"},
            {"class": "GameplayBehaviourBaseState", "ID": "a", "GameplayBehaviourList": ["."], "NextEvaluator": "."}]},
        {"name": "B", "components": [{"class": "GameplayBehaviourBaseStateWinEvaluator"},
            {"class": "GameplayBehaviourBaseState", "ID": "b", "NextEvaluator": "."}]}]})");
    const auto machine = Get<GameplayBehaviourBaseStateMachine>("/Phases");
    const Heard wins(Get<GameplayBehaviourEventEffect>("/Phases")->OnWin);
    Manager().GameplayBehaviourList = {machine};
    // A pause before the level starts must not hold back the phases once it runs.
    machine->Pause();
    StartLevel();
    // The first round gives the witness two updates and moves to B; the second gives it none and
    // raises the win.
    for (int phase = 0; phase < 2; ++phase) {
        Step(2);
        machine->CurrentState->NextEvaluator->EvaluateState(machine->CurrentState);
    }
    EXPECT_EQ(Get<FlowWitness>("/Phases/A")->Updates, 2);
    EXPECT_EQ(wins.Count(), 1);
    // IDs are compared with case, so "B" does not find the state "b".
    machine->ChangeToStateWithID("B");
    EXPECT_EQ(Logged("state with id = \"B\" not found"), 1);
}

TEST_F(GameFlow, IndicesPastTheListRepeatItsTail) {
    const auto list = engine::CreateAsset<LevelDataManager>();
    for (int i = 0; i < 10; ++i) list->LevelData.push_back(engine::CreateAsset<LevelDataTemplateSO>());
    using enum LevelSamplingType;
    // Each row holds the mode, the last count, the index asked for and the entry expected from
    // ten. Index 23 wraps to 3 when all repeat. With the last three repeating, 13 is three past
    // the end and lands on 7 again. A count of 0 works as 1 and gives 9, a count of 99 works as 10
    // and gives 3, and a negative index gives the first entry.
    const std::tuple<LevelSamplingType, int, int, int> cases[] = {
        {RepeatAll, 1, 23, 3},        {RepeatLastCount, 3, 13, 7},      {RepeatLastCount, 0, 13, 9},
        {RepeatLastCount, 99, 13, 3}, {RepeatLastPercentage, 1, 12, 8}, {RepeatAll, 1, -4, 0}};
    for (const auto& [mode, lastCount, index, entry] : cases) {
        list->LevelSamplingMode = mode;
        list->RepeatLevelsLastCount = lastCount;
        engine::Ref<LevelDataBaseSO> source;
        EXPECT_TRUE(list->GetLevelDataForIndex(index, source));
        EXPECT_EQ(source, list->LevelData[entry]) << index;
    }
}

}  // namespace
}  // namespace test
