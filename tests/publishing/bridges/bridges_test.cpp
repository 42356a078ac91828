/*
 * Checks how the publishing bridges steer the game around ads, rewarded videos, the skip button,
 * cohorts and reports. The fixture adds objects written as JSON to the game, and the tests then
 * drive its states by hand and play the ad service's part by calling the video callback
 * themselves. Effects are read from the flow, the store and the log. Order matters: stored texts
 * and override values are set before the load, step or level start that reads them.
 */
#include "core/flow/tutorial_manager.h"
#include "engine/device/store.h"
#include "engine/scene/scenes.h"
#include "publishing/bridges/ab_testing.h"
#include "publishing/bridges/analytics_bridges.h"
#include "publishing/bridges/gameplay_rv_placement_manager.h"
#include "publishing/bridges/publisher_data.h"
#include "publishing/bridges/vantric_plinket_cohort_manager.h"
#include "support/click.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace vantric;
using namespace std::chrono_literals;

/// Writes down what it is asked to report.
class RecordingAnalytics : public AnalyticsBridge {
public:
    // Each report is appended as a word with a space after it, so a single comparison checks both
    // content and order.
    std::string Reports;

    void ReportProgressionStart() override { Reports += "session "; }
    void ReportProgressionWinLevel(int level) override { Reports += engine::Format("won{0} ", level); }
    void ReportProgressionLoseLevel(int level) override { Reports += engine::Format("lost{0} ", level); }

    ENGINE_CLASS(RecordingAnalytics, AnalyticsBridge)
};

ENGINE_DESCRIBE(RecordingAnalytics)

/// A game with the ads bridge and, if a test asks, the cohorts and the skip button.
class PublisherBridges : public GameTest {
protected:
    // The text in more is spliced in behind the first component, so it must be empty or begin with
    // a comma. Doubled braces come out of Format as single ones.
    void LoadBridges(std::string_view more = {}) {
        LoadGame(
            engine::Format(R"({{"name": "Ads", "components": [{{"class": "VantricPlinketAdsManager"}}{0}]}})", more));
    }

    void LoadSkipButton(std::string_view cohorts) {
        LoadBridges(engine::Format(R"(, {{"class": "ABTestingManager", "SetupableDataPerCohortList": {0}}},
            {{"class": "VantricPlinketCohortManager"}}, {{"class": "CustomABTestingBehaviourAdsDisplayConditions"}})",
                                   cohorts));
        // The waits in the tests follow from these values: the button is due after 1 second, and a
        // watch counts for 60.
        Load(R"({"name": "Skip", "components": [{"class": "RectTransform"}, {"class": "Canvas"},
            {"class": "GameplayRVPlacementManager", "SkipButton": "./Button", "ButtonTransform": "./Button", "SkipCanvas": ".",
             "TimeBeforeShowingSkip": 1, "ShakeCurve": [[0, 1]], "UseSkipPeriod": true, "SkipPeriod": 60}],
            "children": [{"name": "Button", "components": [{"class": "RectTransform"}, {"class": "Image"}, {"class": "Button"}]}]})");
    }

    static VantricPlinketAdsManager& Ads() { return *VantricPlinketAdsManager::Instance(); }
    static GameplayRVPlacementManager& Skip() { return *GameplayRVPlacementManager::Instance(); }
};

TEST_F(PublisherBridges, ALossGoesStraightOnUnlessAnInterstitialFollowsOrAnotherListenerHasMovedOn) {
    LoadBridges();
    bool goesToMenu = false;
    // Plays the other listener that leaves the result first. It reads the flag at each change, so
    // one registration serves all parts of the test.
    Manager().OnGameStateChangedStateless.AddListener([&] {
        if (goesToMenu && GameLogic::IsIn<GameStatePostOver>()) GoTo<GameStateMenu>();
    });
    const Heard starts(Manager().OnGameStart);
    StartLevel();
    Manager().GameOver();
    GoTo<GameStatePostOver>();
    EXPECT_TRUE(Manager().IsInGameplay());

    goesToMenu = true;
    Manager().GameOver();
    LeaveResult();
    EXPECT_TRUE(Manager().IsInMenu());

    goesToMenu = false;
    StartLevel();
    Manager().GameOver();
    Ads().SetShowInterstitialAndGoToPostOver();
    EXPECT_FALSE(Manager().IsInGameplay());
    Step(3);
    // The four starts are the first level, the one straight after its loss, the one begun from the
    // menu and the one after the interstitial.
    EXPECT_EQ(starts.Count(), 4);
}

TEST_F(PublisherBridges, TheTutorialHidesTheVideoButtonsAndGoesStraightOnFromEitherResult) {
    LoadBridges(R"(, {"class": "TutorialManager"})");
    Load(R"({"name": "Video", "components": [{"class": "RectTransform"}, {"class": "Image"}, {"class": "Button"}]})");
    Ads().RewardVideoButtonsList = {Get<engine::Button>("/Video")};
    // An interstitial is asked for, and still the tutorial must go straight on.
    Ads().ShouldShowInterstitial = true;
    StartLevel();
    ASSERT_TRUE(TutorialManager::IsTutorialLevel());

    Manager().GameOver();
    EXPECT_FALSE(Get("/Video")->IsActiveSelf());
    GoTo<GameStatePostOver>();
    EXPECT_TRUE(Manager().IsInGameplay());
    Manager().GameWon();
    GoTo<GameStatePostOver>();
    EXPECT_TRUE(Manager().IsInGameplay());

    // Out of the tutorial a won level is left to the game, and a lost one shows its buttons.
    ASSERT_FALSE(TutorialManager::IsTutorialLevel());
    Manager().GameWon();
    GoTo<GameStatePostOver>();
    EXPECT_TRUE(GameLogic::IsIn<GameStatePostOver>());
    Step(2);
    Manager().GameOver();
    EXPECT_TRUE(Get("/Video")->IsActiveSelf());
}

TEST_F(PublisherBridges, AnInterstitialIsDueEveryThirdGame) {
    LoadBridges();
    Step();
    std::vector<int> games;
    // The third call brings the counter back to 0, which marks the interstitial as due, and the
    // fourth starts again at 1.
    for (int call = 0; call < 4; ++call) {
        Ads().CheckInterstitial();
        games.push_back(Ads().CurrentGames);
    }
    EXPECT_THAT(games, ElementsAre(1, 2, 0, 1));
}

TEST_F(PublisherBridges, AFinishedVideoIsRoutedByItsIntent) {
    LoadBridges();
    StartLevel();
    using enum VideoIntentType;
    // Each row gives the intent, whether the video was watched, the level index afterwards and
    // whether play goes on. The index carries over from row to row: the watched GameOverForceNext
    // raises it from 0 to 1, and the later rows leave it there. OldGameOverSkip plays on even when
    // unwatched.
    const std::tuple<VideoIntentType, bool, int, bool> cases[] = {{GameOverForceNext, false, 0, false},
                                                                  {GameOverForceNext, true, 1, true},
                                                                  {OldGameOverSkip, true, 1, true},
                                                                  {OldGameOverSkip, false, 1, true},
                                                                  {GameWonDoubleCoins, true, 1, false}};
    for (const auto& [intent, isWatched, level, playsOn] : cases) {
        Manager().GameOver();
        Ads().ShowRewardVideoFor(intent);
        Ads().OnRewardVideoCompletedCallback(isWatched);
        EXPECT_EQ(Levels().CurrentLevelIndex(), level);
        EXPECT_EQ(Manager().IsInGameplay(), playsOn);
    }
    EXPECT_EQ(Logged("Game not in state GameStateGameOver"), 1);
}

TEST_F(PublisherBridges, TheSkipButtonShowsShakesAndRemembersAWatchInLocalTime) {
    engine::Device::SetUtcOffset(8h);
    // February has no 31st, so this text names no real time, and the last watch is expected to be
    // a default WallTime.
    engine::Store::SetText("LastWatchedSkipTime", "2024_02_31_00_00_00");
    LoadSkipButton("[]");
    StartLevel();
    EXPECT_EQ(Logged("Invalid data index 0 count 0"), 1);
    EXPECT_EQ(Skip().LastWatchDateTime, engine::WallTime());

    Skip().OnGameSetupBeforeCarving();
    StepSeconds(3.5f);
    EXPECT_THAT(Skip().ButtonTransform->Rotation(), IsTurned({0, 0, 30}));
    Click("/Skip/Button");
    const engine::WallTime watched = std::chrono::sys_days(2024y / 3 / 5) + 7h + 4min + 9s;
    engine::Device::SetWallClock(watched);
    Ads().OnRewardVideoCompletedCallback(true);
    EXPECT_FALSE(Skip().SkipCanvas->IsEnabled());
    // The text is in local time: 07:04:09 plus the offset of 8 hours is 15:04:09.
    EXPECT_EQ(engine::Store::GetText("LastWatchedSkipTime"), "2024_03_05_15_04_09");
    EXPECT_EQ(Logged("Skip Button Clicked") + Logged("until end = True") + Logged("Game not in state"), 3);

    // Setup reads the text back and takes the offset off again, so the same instant must come out.
    Skip().Setup();
    EXPECT_EQ(Skip().LastWatchDateTime, watched);
    EXPECT_TRUE(Skip().AreObstaclesDisabledByLastWatch());
    engine::Device::SetWallClock(watched + 61s);
    EXPECT_FALSE(Skip().AreObstaclesDisabledByLastWatch());
}

TEST_F(PublisherBridges, AWatchStoredInTheFutureCountsFromNow) {
    const engine::WallTime now = std::chrono::sys_days(2024y / 3 / 5);
    engine::Device::SetWallClock(now);
    // Taken as it stands, this time would keep the obstacles off for thousands of years. It is
    // replaced by the current time, so the period of 60 seconds is over 61 seconds from now.
    engine::Store::SetText("LastWatchedSkipTime", "9999_12_31_23_59_59");
    LoadSkipButton("[]");
    StartLevel();
    EXPECT_EQ(Logged("Invalid data index 0 count 0"), 1);
    EXPECT_GE(Skip().LastWatchDateTime, now);
    EXPECT_LT(Skip().LastWatchDateTime, now + 1s);
    EXPECT_EQ(Logged(R"(holds "9999_12_31_23_59_59" under "LastWatchedSkipTime")"), 1);
    engine::Device::SetWallClock(now + 61s);
    EXPECT_FALSE(Skip().AreObstaclesDisabledByLastWatch());
}

TEST_F(PublisherBridges, APauseCancelsTheWaitAndOnlyAWatchedSkipVideoHidesTheButton) {
    LoadSkipButton("[{}]");
    StartLevel();
    const auto isShown = [&] { return Skip().SkipCanvas->IsEnabled(); };
    Skip().OnGameSetupBeforeCarving();
    StepSeconds(0.5f);
    // Half of the one-second wait is over when the pause comes. Two more seconds after the resume
    // show nothing, so the wait is dropped and not continued, and only a new
    // OnGameSetupBeforeCarving starts another.
    PauseGame();
    StepSeconds(1);
    ResumeGame();
    StepSeconds(2);
    EXPECT_FALSE(isShown());

    Skip().OnGameSetupBeforeCarving();
    StepSeconds(1.1f);
    ASSERT_TRUE(isShown());
    // The first video is watched but has a different intent, and the second is not watched, so
    // each lacks one of the conditions for hiding the button.
    Ads().ShowRewardVideoFor(VideoIntentType::GameOverForceNext);
    Ads().OnRewardVideoCompletedCallback(true);
    Ads().ShowRewardVideoFor(VideoIntentType::NoRings);
    Ads().OnRewardVideoCompletedCallback(false);
    EXPECT_TRUE(isShown());
    EXPECT_EQ(Logged("until end = False") + Logged("Game not in state GameStateGameOver"), 2);
}

TEST_F(PublisherBridges, TheSavedCohortBeatsTheOverrideAndIsSetUpOnce) {
    // Only the entry at index 2 has a behaviour, so its log line shows that the saved index 2 won
    // over the override 1. A count of 1 after two frames shows that it is not set up again.
    LoadSkipButton(R"([{}, {}, {"CustomAbTestingBehaviourList": ["."]}])");
    const auto cohorts = VantricPlinketCohortManager::Instance();
    cohorts->ShouldOverrideCohortIndex = true;
    cohorts->OverrideCohortIndexValue = 1;
    cohorts->OverrideSavedCohortIndexValue = 2;
    Step(2);
    EXPECT_EQ(Logged("SetInterstitialAdsDisplayConditions to (60,30,5)"), 1);
}

TEST_F(PublisherBridges, AnUnknownCohortFallsBackToTheFirstEntryAndAnInactiveSkipButtonIsLeftAlone) {
    // The behaviour sits in entry 0, and index 3 is out of range for two entries, so its log line
    // proves the fallback to the first.
    LoadSkipButton(R"([{"CustomAbTestingBehaviourList": ["."]}, {}])");
    VantricPlinketCohortManager::Instance()->OverrideSavedCohortIndexValue = 3;
    // Switched off before the first frame, so its setup must not run. The text that is still empty
    // at the end is the sign of that.
    Get("/Skip")->SetActive(false);
    Step();
    EXPECT_EQ(Logged("Invalid data index 3 count 2"), 1);
    EXPECT_EQ(Logged("SetInterstitialAdsDisplayConditions"), 1);
    EXPECT_EQ(Get<GameplayRVPlacementManager>("/Skip")->LastWatchedDateTimeString, "") << "was set up";
}

TEST_F(PublisherBridges, ResultsAreReportedAndPromotedButLeavingIsNot) {
    LoadBridges(R"(, {"class": "RecordingAnalytics"}, {"class": "GenericAnalyticsBridge"},
                     {"class": "VantricPlinketCrossPromo"}, {"class": "VantricDravinBridge"})");
    StartLevel();
    Manager().GameWon();
    LeaveResult();
    Manager().GameOver();
    LeaveResult();
    Manager().GoToMenu();
    // The win moves the level index from 0 to 1, so the loss is reported for 1. The second session
    // is the level that starts straight after the loss, and going to the menu adds nothing.
    EXPECT_EQ(Get<RecordingAnalytics>("/Ads")->Reports, "session won0 lost1 session ");
    EXPECT_EQ(Logged("VTC - Show Cross Promo"), 3);
    EXPECT_EQ(engine::Store::GetInt("DravinLaunched"), 1);
}

TEST_F(PublisherBridges, TheConsentSceneLeadsOnAndPublishersAreFoundByID) {
    Load(R"({"components": [{"class": "VantricMirelConsentController", "NextScene": "flow"}]})");
    Step(2);
    EXPECT_EQ(engine::Scenes::Current(), "flow");

    const auto publishers = PublisherSceneDataManagerSO::Instance();
    EXPECT_TRUE(publishers->GetPublisherSceneDataSOForID("Mirel").As<PublisherSceneDataSO_Mirel>());
    // The ID is matched with its case, so the spelling in small letters finds nothing and leaves a
    // message in the log.
    EXPECT_FALSE(publishers->GetPublisherSceneDataSOForID("mirel"));
    EXPECT_EQ(Logged("with id \"mirel\" not found"), 1);
}

}  // namespace
}  // namespace test
