/*
 * Plays scenes with random input and checks that nothing fails and that nothing piles up. A seeded
 * player acts on the current world before each frame, and PlayAtRandom boils the run down to
 * errors, final positions and level counts for the tests to judge. One seed feeds both the world
 * and the player, so a run can be played again and its positions compared as text. The last test
 * leaves chance out and drives 200 wins straight through the game flow.
 */
#include "core/flow/game_logic.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/hit_test.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "player/desktop_channel.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

std::vector<std::string> AllScenes() {
    std::vector<std::string> scenes;
    for (const auto& folder : std::filesystem::directory_iterator(ContentFolder())) {
        if (std::filesystem::exists(folder.path() / "scene.json")) scenes.push_back(folder.path().filename());
    }
    // The order of a directory listing is unspecified, so sorting keeps the list of tests the same
    // everywhere.
    std::ranges::sort(scenes);
    return scenes;
}

/// Someone who presses, drags and clicks at random, and now and then puts the phone away.
class Monkey {
public:
    explicit Monkey(uint64_t seed) : _dice(seed) {}

    // One roll picks the action by bands: below 0.004 a pause, then below 0.02 a button click,
    // below 0.12 a press or release, and otherwise a move. A roll of 0.05, for example, toggles
    // the left button.
    void Act() {
        const float roll = _dice.Value();
        if (roll < 0.004f) return PutPhoneAway();
        if (roll < 0.02f) return ClickSomeButton();
        if (roll < 0.12f) return InputFeed::SetButton(PointerButton::Left, !Input::IsHeld());
        // A braced list is evaluated from left to right, so the horizontal roll always comes
        // before the vertical one and a seed keeps its path.
        const Vector2 anywhere = Scale(ToVector2(Screen::Size()), {_dice.Value(), _dice.Value()});
        // A held pointer goes a tenth of the way, from 100 towards 500 to 140, so it drags in
        // small steps, while a free one jumps.
        InputFeed::MovePointer(Lerp(Input::PointerPosition(), anywhere, Input::IsHeld() ? 0.1f : 1));
    }

private:
    static void PutPhoneAway() {
        World::Current().SetApplicationPaused(true);
        World::Current().SetApplicationPaused(false);
    }

    void ClickSomeButton() {
        const auto buttons = FindAll<Button>();
        if (buttons.empty()) return;
        // Lets go first and steps a frame, so that a press left over from an earlier act has ended
        // before the click.
        InputFeed::SetButton(PointerButton::Left, false);
        World::Current().Step(SceneTest::FrameTime);
        const auto button = buttons[_dice.Range(0, static_cast<int>(buttons.size()))];
        try {
            ClickElement(button->GetSceneObject(), [] { World::Current().Step(SceneTest::FrameTime); });
        } catch (const Error&) {
            // It is covered or gone, as a button may be.
        }
    }

    RandomSource _dice;
};

/// What a play came to.
struct Outcome {
    std::string Log;
    std::string Poses;
    int CaughtErrors = 0;
    int LevelsBegun = 0;
    /// The most frames of unpaused gameplay that one level lasted.
    int LongestLevel = 0;
};

Outcome PlayAtRandom(const std::string& scene, uint64_t seed, int frames) {
    Outcome outcome;
    World world({.ContentFolders = {ContentFolder()}, .Seed = seed, .LogSink = [&](const LogEntry& entry) {
                     if (entry.Level == LogLevel::Error) outcome.Log += entry.Text + " [" + entry.Context + "]\n";
                 }});
    player::DesktopChannel::Install();
    Scenes::Load(scene);
    int framesOfThisLevel = 0;
    if (const auto manager = GameplayManager::Instance()) {
        manager->OnGameStart.AddListener([&] {
            ++outcome.LevelsBegun;
            framesOfThisLevel = 0;
        });
    }

    Monkey monkey(seed);
    // The world's own count ends the run because a button click steps extra frames inside Act.
    // Those use up the limit but are not added to framesOfThisLevel.
    while (Time::FrameCount() < frames) {
        monkey.Act();
        world.Step(SceneTest::FrameTime);
        if (GameLogic::Instance() && GameLogic::IsIn<GameStateGameplay>()) ++framesOfThisLevel;
        outcome.LongestLevel = std::max(outcome.LongestLevel, framesOfThisLevel);
    }
    for (const auto transform : FindAll<Transform>()) outcome.Poses += ToJson(ToValue(transform->Position()));
    world.Quit();
    // Read after Quit, so that errors caught while the world shuts down count too.
    outcome.CaughtErrors = world.CaughtErrorCount();
    return outcome;
}

class RandomPlay : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlay, NothingFailsAndASeedReplaysExactly) {
    for (const int seed : {1, 2, 3}) {
        const Outcome outcome = PlayAtRandom(GetParam(), seed, 700 * seed);
        EXPECT_EQ(outcome.CaughtErrors, 0) << "seed " << seed << "\n" << outcome.Log.substr(0, 2000);
        if (seed > 1) continue;
        // EXPECT_TRUE keeps the two long texts out of a failure message, where EXPECT_EQ would
        // print both.
        EXPECT_TRUE(PlayAtRandom(GetParam(), seed, 700).Poses == outcome.Poses);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomPlay, testing::ValuesIn(AllScenes()),
                         [](const auto& scene) { return ReplaceAll(scene.param, "-", "_"); });

// A random player spends much of the time on the pause screen, so time in play is what must stay bounded.
TEST(LongPlay, VorplunchGoesOnWhateverThePlayerDoes) {
    for (const int seed : {4, 5}) {
        const Outcome outcome = PlayAtRandom("vorplunch", seed, 20'000);
        EXPECT_EQ(outcome.Log, "");
        EXPECT_GE(outcome.LevelsBegun, 2) << "seed " << seed;
        EXPECT_LT(outcome.LongestLevel, 6'000) << "seed " << seed;
    }
}

TEST(LongPlay, VorplunchLeavesNothingBehindOverTwoHundredLevels) {
    World world({.ContentFolders = {ContentFolder()}, .LogSink = [](const LogEntry&) {}});
    player::DesktopChannel::Install();
    Scenes::Load("vorplunch");
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) world.Step(0.1);
    };
    run(1);
    std::vector<int> objectsInMenu;
    for (int level = 0; level < 200; ++level) {
        GameplayManager::Instance()->GoToSetup();
        run(4);
        GameplayManager::Instance()->GameWon();
        GameLogic::Instance()->ChangeState<GameStatePostOver>();
        run(2);
        objectsInMenu.push_back(static_cast<int>(FindAll<Component>(Inactive::Include).size()));
    }
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 200);
    // The last count is held against that of the 24th level and not the first, so what the early
    // levels set up once is not taken for a leftover.
    EXPECT_EQ(objectsInMenu[199], objectsInMenu[23]);
    EXPECT_EQ(world.CaughtErrorCount(), 0);
}

}  // namespace
}  // namespace test
