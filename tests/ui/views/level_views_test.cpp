/*
 * Loads small JSON scenes of game views and checks what they show while the game's flow and
 * services change. Each test passes its objects to LoadViews, which puts them beside a shared UI
 * canvas, and then steps frames, raises the services' events or moves the game between states.
 * Results are read back from the scene by path, as texts, colours and enabled or active flags.
 * Where events are counted, the listeners are added before the call that raises them, since a late
 * one would miss the first reports.
 */
#include "core/flow/lives_controller.h"
#include "core/flow/tutorial_manager.h"
#include "core/progression/progress_controller.h"
#include "core/progression/score_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/vibration_manager.h"
#include "engine/canvas/controls.h"
#include "support/game_test.h"
#include "ui/floatingtext/floating_text.h"
#include "ui/views/level_view.h"
#include "ui/views/lives_view.h"
#include "ui/views/progress_view.h"
#include "ui/views/score_view.h"
#include "ui/views/settings_views.h"
#include "ui/views/start_countdown_view.h"

namespace test {
namespace {

using namespace vantric;

/// The game's flow, a spawner of floating texts that shows each text at once, and the views under test.
class LevelViews : public GameTest {
protected:
    // The prefab has to be written before LoadViews runs, because the UI object there names it as
    // "@test/pop".
    LevelViews() {
        WriteContent("test/pop.json", R"({"name": "Pop", "components": [{"class": "RectTransform"}, {"class": "Text"},
            {"class": "FloatingText", "enabled": false, "Text": "#Text", "Duration": 0.2}]})");
    }

    void LoadViews(std::string_view objects) {
        // The template's own braces are doubled because Format reads single ones as placeholders.
        // The objects come in as an argument, so they keep single braces, and they must be a
        // comma-separated list of JSON objects without enclosing brackets.
        LoadGame(engine::Format(R"({{"name": "UI", "components": [{{"class": "RectTransform"}}, {{"class": "Canvas"}},
            {{"class": "FloatingTextUI", "FloatingTextWordPrefab": "@test/pop",
              "FloatingTextScreenMiddleRoot": "#RectTransform"}}]}}, {0})",
                                objects));
    }

    /// The texts of the floating texts alive now.
    static std::vector<std::string> FloatingTexts() {
        // The list keeps the order of FindAll, and the score test relies on it when it expects
        // "+5" before "Perfect!".
        std::vector<std::string> texts;
        for (const auto text : engine::FindAll<FloatingText>()) texts.push_back(text->Text->GetText());
        return texts;
    }

    static std::string TextOf(std::string_view path) { return Get<engine::Text>(path)->GetText(); }
};

// Time stands still while the numbers show, so the view has to count on a clock that the time
// scale does not stop. The samples place the change to "2" between 0.7 and 1.0 seconds, "GO!" at
// 2.0, running time at 2.5 and the end event at 3.0.
TEST_F(LevelViews, TheCountdownHoldsTimeUntilAfterGoAndCountsEveryEntry) {
    LoadViews(R"({"name": "Count", "components": [{"class": "RectTransform"}, {"class": "Text"}, {"class": "Canvas"},
        {"class": "StartCountdownView", "Text": "#Text", "CountdownCanvas": "#Canvas"}]})");
    Step();
    const auto view = StartCountdownView::Instance();
    Heard<int> counts(view->OnTimerChanged);
    int ends = 0;
    view->OnCountdownEnd.AddListener([&ends] { ++ends; });
    // Both listeners are in place before the start, so the counts checked at the end cover the
    // whole run.
    view->OnGameStart(0);

    // Seconds since the start, and what shows then.
    const std::tuple<float, const char*, float> samples[] = {
        {0.7f, "3", 0}, {1.0f, "2", 0}, {1.5f, "1", 0}, {2.0f, "GO!", 0}, {2.5f, "GO!", 1}};
    float now = 0;
    for (const auto& [at, text, scale] : samples) {
        // The samples hold times since the start, so each step covers just the difference: 0.7,
        // then 0.3, then 0.5 three times.
        StepSeconds(at - now);
        now = at;
        EXPECT_EQ(TextOf("/Count"), text) << at;
        EXPECT_EQ(engine::Time::Scale(), scale) << at;
        EXPECT_TRUE(Get<engine::Canvas>("/Count")->IsEnabled());
    }
    // At 2.5 seconds time runs again, but "GO!" stays up for another half second, and the end is
    // reported and the canvas hidden only after that.
    EXPECT_EQ(ends, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Get<engine::Canvas>("/Count")->IsEnabled());
    // The first number, 3, is shown without being reported. The reports begin with the change to
    // 2, and the 0 belongs to "GO!".
    EXPECT_THAT(counts.Values(), ElementsAre(2, 1, 0));
}

// Checks how a frame longer than one number's share of time is spent. It moves the countdown on by
// a single number, so none is skipped, and the surplus shortens the stay of the number then shown.
TEST_F(LevelViews, ALongFrameShowsTheNextNumberAtOnceAndLendsItsRestToTheOneAfter) {
    LoadViews(R"({"name": "Count", "components": [{"class": "RectTransform"}, {"class": "Text"},
        {"class": "StartCountdownView", "Text": "#Text", "StartNumber": 4}]})");
    Step();
    StartCountdownView::Instance()->OnGameStart(0);
    // Stopping at the first frame that shows "3" gives the times below a known origin, with almost
    // nothing of that number's half second used up.
    ASSERT_TRUE(StepUntil([] { return TextOf("/Count") == "3"; }));
    // Of these 0.8 seconds, 0.5 finish "3" and 0.3 are carried over to "2". Another 0.15 makes
    // 0.45, still short of half a second, and 0.1 more makes 0.55, which brings "1".
    TheWorld().Step(0.8);
    EXPECT_EQ(TextOf("/Count"), "2");
    StepSeconds(0.15f);
    EXPECT_EQ(TextOf("/Count"), "2");
    StepSeconds(0.1f);
    EXPECT_EQ(TextOf("/Count"), "1");
}

// With StartNumber and MinNumber both 3, the countdown has a single number to show. The shared UI
// canvas serves as its input blocker, so its enabled flag tells whether input is held back.
TEST_F(LevelViews, AStoppedCountdownLetsTimeRunUnlessTheGameIsPaused) {
    LoadViews(R"({"name": "Count", "components": [{"class": "RectTransform"}, {"class": "Text"},
        {"class": "StartCountdownView", "Text": "#Text", "StartNumber": 3, "MinNumber": 3,
         "BlockInputCanvas": "/UI#Canvas", "UseCustomTextList": false}]})");
    Step();
    const auto view = StartCountdownView::Instance();
    int ends = 0;
    view->OnCountdownEnd.AddListener([&ends] { ++ends; });
    // The paused pass has to come last, because nothing in the loop resumes the game. The first
    // pass also shows that a stopped countdown can be started again.
    for (const bool isPaused : {false, true}) {
        view->OnGameStart(0);
        EXPECT_TRUE(Get<engine::Canvas>("/UI")->IsEnabled());
        StepSeconds(0.5f);
        if (isPaused) PauseGame();
        // The scale is read after the pause and before the stop, so the check asks that OnStop
        // leaves the paused scale as it was, whatever its value.
        const float pausedScale = engine::Time::Scale();
        view->OnStop();
        EXPECT_EQ(engine::Time::Scale(), isPaused ? pausedScale : 1) << isPaused;
        EXPECT_FALSE(Get<engine::Canvas>("/UI")->IsEnabled());
        // Three seconds would be enough for a whole countdown from 3, so an unchanged text and an
        // end count of zero show that the stop really ended the run.
        StepSeconds(3);
        EXPECT_EQ(TextOf("/Count"), "3");
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(LevelViews, TheLevelShowsItsNumberAmongItsKindAndItsPlaceInTheNodes) {
    std::string nodes;
    for (int i = 0; i < 5; ++i) {
        // Each node starts with a comma because the nodes are pasted straight after the Prefix
        // object. The fill image sits on the node itself and the background on its child, so their
        // colours can be read separately.
        nodes += engine::Format(R"(, {{"name": "Node{0}", "components": [{{"class": "RectTransform"}},
            {{"class": "Image"}}, {{"class": "LevelAreaNode", "BGImage": "./BG#Image", "FillImage": "#Image",
              "FillActiveColor": "#00FF00", "FillInactiveColor": "#000000"}}],
            "children": [{{"name": "BG", "components": [{{"class": "RectTransform"}}, {{"class": "Image"}}]}}]}})",
                                i);
    }
    LoadViews(engine::Format(R"({{"name": "Level", "components": [{{"class": "RectTransform"}}, {{"class": "Text"}},
        {{"class": "LevelView", "LevelText": "#Text", "LevelPrefixText": "/Prefix#Text",
          "LevelAreaNodeList": ["/Node0#LevelAreaNode", "/Node1#LevelAreaNode", "/Node2#LevelAreaNode",
                                "/Node3#LevelAreaNode", "/Node4#LevelAreaNode"]}}]}},
        {{"name": "Prefix", "components": [{{"class": "RectTransform"}}, {{"class": "Text"}}]}}{0})",
                             nodes));
    // Bonus levels are turned on before the first step, so the view starts with that numbering.
    // Index 0 then shows as "1".
    Levels().UseBonusLevels = true;
    Step();
    EXPECT_EQ(TextOf("/Level"), "1");

    // Index 9 is a bonus level and shows its place among the bonus levels, 2. Index 10 is an
    // ordinary level and shows the index plus one, so bonus levels are counted in that number.
    const std::tuple<int, const char*, const char*> cases[] = {{9, "UI_gameplay_bonuslevel_title", "2"},
                                                               {10, "UI_gameplay_level", "11"}};
    for (const auto& [level, prefix, number] : cases) {
        Levels().SetCurrentLevelIndex(level);
        EXPECT_EQ(TextOf("/Prefix"), prefix);
        EXPECT_EQ(TextOf("/Level"), number);
    }

    // Level 7 of a strip of five is its third: the two before are won, and it is current.
    Levels().SetCurrentLevelIndex(7);
    // Writes one letter for each node: C for a white background, F for a green fill, and a dash
    // for neither. C wins over F, so a current node reads the same whether or not it is filled.
    const auto shown = [] {
        std::string nodes;
        for (int i = 0; i < 5; ++i) {
            const std::string node = "/Node" + std::to_string(i);
            const bool isFilled = Get<engine::Image>(node)->Color() == engine::Color::Green;
            const bool isCurrent = Get<engine::Image>(node + "/BG")->Color() == engine::Color::White;
            nodes += isCurrent ? 'C' : isFilled ? 'F' : '-';
        }
        return nodes;
    };
    EXPECT_EQ(shown(), "FFC--");
    // Level 7 sits at 7 mod 5 = 2. The win fills Node2 while it stays current, which the letters
    // cannot show, so its colour is checked directly first.
    Manager().OnGameWon.Invoke(7);
    EXPECT_TRUE(Get<engine::Image>("/Node2")->Color() == engine::Color::Green);
    EXPECT_EQ(shown(), "FFC--");
}

// The score events are raised by hand, so the texts are checked without playing a level. The win
// is then announced three times, and only the first, with full lives and no tutorial, may add
// "Perfect!".
TEST_F(LevelViews, ScoresAreWrittenAndAWinIsPerfectOnlyWithEveryLifeOutsideTheTutorial) {
    LoadViews(R"({"name": "Score", "components": [{"class": "RectTransform"}, {"class": "Text"},
        {"class": "ScoreView", "CurrentScoreGameplay": "#Text", "HighScoreMenuText": "/Best#Text",
         "NewRecordGameOver": "/Record"}]},
        {"name": "Best", "components": [{"class": "RectTransform"}, {"class": "Text"}]},
        {"name": "Record", "components": [{"class": "RectTransform"}]},
        {"name": "Services", "components": [{"class": "ScoreManager"}, {"class": "LivesController"},
                                            {"class": "TutorialManager"}]})");
    Step();
    const auto score = ScoreManager::Instance();
    score->OnDisplayScoreChanged.Invoke(1250);
    score->SetMaxScore(4000);
    score->OnCurrentScoreChangedNewRecordReached.Invoke(false);
    EXPECT_EQ(TextOf("/Score"), "1250");
    EXPECT_EQ(TextOf("/Best"), "4000");
    EXPECT_FALSE(Get("/Record")->IsActiveSelf());

    score->OnScoreAddedAtPosition.Invoke(5, {100, 200});
    EXPECT_THAT(FloatingTexts(), ElementsAre("+5"));
    // The wait is longer than the prefab's Duration of 0.2 seconds, yet "+5" is still listed
    // afterwards, so the later checks count it too.
    StepSeconds(0.5f);

    const auto lives = LivesController::Instance();
    lives->ResetLives();
    Manager().OnGameWon.Invoke(0);
    EXPECT_THAT(FloatingTexts(), ElementsAre("+5", "Perfect!"));
    lives->LoseALife();
    Manager().OnGameWon.Invoke(0);
    // Lives are full again for this win, which leaves the tutorial flag as the one thing that can
    // hold the text back.
    TutorialManager::Instance()->IsPlayingTutorial = true;
    lives->ResetLives();
    Manager().OnGameWon.Invoke(0);
    EXPECT_EQ(FloatingTexts().size(), 2u);
}

// The slider starts with a MinValue of 0.5 so that the view's change of it to 0 can be seen.
// PauseMenu is tied to two states, the menu and the pause.
TEST_F(LevelViews, ProgressLivesAndStateObjectsFollowTheirServices) {
    LoadViews(R"({"name": "Bar", "components": [{"class": "RectTransform"}, {"class": "Slider", "MinValue": 0.5},
        {"class": "ProgressView", "ProgressSlider": "#Slider", "ProgressText": "/Percent#Text"}]},
        {"name": "Percent", "components": [{"class": "RectTransform"}, {"class": "Text"}]},
        {"name": "Heart", "components": [{"class": "RectTransform"}, {"class": "Image"}]},
        {"name": "Hearts", "components": [{"class": "LivesView", "LivesImageList": ["/Heart#Image", "/Heart#Image"],
                                           "LifeLostColor": "#FF0000"}]},
        {"name": "PauseMenu", "components": [{"class": "RectTransform"}]},
        {"name": "States", "components": [{"class": "GameplayView", "UIObjectsPerStateList": [
            {"StateList": ["/Game/Menu#GameStateMenu", "/Game/Paused#GameStatePaused"], "GoList": ["/PauseMenu"]}]}]},
        {"name": "Services", "components": [{"class": "ProgressController"}, {"class": "LivesController"}]})");
    Step();
    EXPECT_TRUE(Get("/PauseMenu")->IsActiveSelf());

    const auto progress = ProgressController::Instance();
    progress->OnProgressValueChanged.Invoke(0.456f);
    // The percentage is cut off, not rounded: 0.456 gives 45.6 and shows as "45%".
    EXPECT_EQ(TextOf("/Percent"), "45%");
    progress->OnProgressValueChanged.Invoke(0);
    EXPECT_EQ(Get<engine::Slider>("/Bar")->MinValue(), 0);
    EXPECT_EQ(TextOf("/Percent"), "0%");

    LivesController::Instance()->OnLivesChanged.Invoke(3, 1);
    // Both entries of the list name the same image, so red shows that an entry was marked as lost
    // but not which one.
    EXPECT_THAT(Get<engine::Image>("/Heart")->Color(), IsColor(engine::Color::Red));

    // From the menu to set-up hides them; from play into the pause shows them; on to the menu keeps them.
    StartLevel();
    EXPECT_FALSE(Get("/PauseMenu")->IsActiveSelf());
    GoTo<GameStateGameplay>();
    PauseGame();
    EXPECT_TRUE(Get("/PauseMenu")->IsActiveSelf());
    GoTo<GameStateMenu>();
    EXPECT_TRUE(Get("/PauseMenu")->IsActiveSelf());
}

// All three views sit on one object in a scene without a score, progress or lives service. Each
// has to notice this by the end of the first step and disable itself.
TEST_F(LevelViews, WithoutTheirServicesTheViewsTurnThemselvesOff) {
    LoadViews(R"({"components": [{"class": "ScoreView"}, {"class": "ProgressView"}, {"class": "LivesView"}]})");
    Step();
    EXPECT_FALSE(engine::FindAll<ScoreView>().front()->IsEnabled());
    EXPECT_FALSE(engine::FindAll<ProgressView>().front()->IsEnabled());
    EXPECT_FALSE(engine::FindAll<LivesView>().front()->IsEnabled());
}

TEST_F(LevelViews, TheSettingsPanelAndItsSwitchesShowAndStoreTheirState) {
    LoadViews(R"({"name": "Gear", "components": [{"class": "RectTransform"}, {"class": "Image"}, {"class": "Button"},
        {"class": "GameplaySettingsView", "SettingsButton": "#Button", "SettingsImageOpened": "#Image",
         "Canvas": "/Panel#Canvas"}]},
        {"name": "Panel", "components": [{"class": "RectTransform"}, {"class": "Canvas"}], "children": [
          {"name": "Buzz", "components": [{"class": "RectTransform"}, {"class": "Image"}, {"class": "Button"},
            {"class": "MeshText"}, {"class": "GameplaySettingsVibrationView", "VibrationImageOn": "#Image",
             "VibrationText": "#MeshText"}]},
          {"name": "Sound", "components": [{"class": "RectTransform"}, {"class": "Button"}, {"class": "MeshText"},
            {"class": "GameplaySettingsVolumeView", "VolumeText": "#MeshText"}]}]},
        {"name": "Services", "components": [{"class": "VibrationManager"}, {"class": "AudioManager"}]})");
    const auto panel = engine::FindAll<GameplaySettingsView>().front();
    int opened = 0;
    int closed = 0;
    // The listeners are added before the first step, so an event raised while the panel is first
    // hidden would be counted. The sum of zero below shows that the initial closing is silent.
    panel->OnOpen.AddListener([&opened] { ++opened; });
    panel->OnClose.AddListener([&closed] { ++closed; });
    Step();
    EXPECT_FALSE(Get("/Panel")->IsActiveSelf());
    EXPECT_FALSE(Get<engine::Image>("/Gear")->IsEnabled());
    EXPECT_EQ(opened + closed, 0);

    panel->SettingsButton->OnClick.Invoke();
    EXPECT_TRUE(Get("/Panel")->IsActiveSelf());
    EXPECT_TRUE(Get<engine::Image>("/Gear")->IsEnabled());
    // The switches are children of the panel, which was inactive until now, so a frame passes
    // before they are clicked.
    Step();
    Get<engine::Button>("/Panel/Buzz")->OnClick.Invoke();
    Get<engine::Button>("/Panel/Sound")->OnClick.Invoke();
    EXPECT_FALSE(VibrationManager::Instance()->CanUseVibration);
    EXPECT_FALSE(AudioManager::Instance()->IsUnmuted());
    EXPECT_EQ(Get<engine::MeshText>("/Panel/Buzz")->GetText(), "Vibration OFF");
    EXPECT_FALSE(Get<engine::Image>("/Panel/Buzz")->IsEnabled());
    EXPECT_EQ(Get<engine::MeshText>("/Panel/Sound")->GetText(), "Sound OFF");

    // Opening a panel that is already open still raises OnOpen, which makes two with the click
    // above. The next call toggles it shut and gives the single OnClose.
    panel->SetIsOpened(true);
    panel->OnSettingsClicked();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Get("/Panel")->IsActiveSelf());

    // The managers added after the restart are new objects, so finding both settings still off
    // shows that the clicks stored them outside the old managers.
    Restart();
    EXPECT_FALSE(Add<VibrationManager>()->CanUseVibration);
    EXPECT_FALSE(Add<AudioManager>()->IsUnmuted());
}

}  // namespace
}  // namespace test
