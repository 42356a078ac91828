/*
 * Plays the race through its menu, pop-up, win and defeat screens by clicking controls by path,
 * and reads the outcome from stored values, the racers and the time scale. A reward for a video
 * takes two moves: a click makes the request, and a result posted to the test channel settles it,
 * so the tests also look at the state in between. The helpers end a race at once and step the
 * scene so that its panel can open. Buttons that appear late need the clock moved on before they
 * are clicked.
 */
#include "core/util/stored_values.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "modes/paunchrally/paunchrally_pickups.h"
#include "publishing/china/dao_ju_item.h"
#include "publishing/china/main_player_mark.h"
#include "publishing/china/platform_trigger.h"
#include "publishing/china/ui_pop_panels.h"
#include "support/click.h"
#include "support/looks.h"
#include "support/paunchrally_test.h"
#include "ui/localization/localization_runtime_manager.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// The race with its China-edition screens, finished at once to open their panels.
class PaunchRallyScreens : public PaunchRallyTest {
protected:
    using Store = GameDataManager;

    // Only the code "1" pays, so this ends the requested video without its reward.
    void FailVideo() {
        Channel->PostResult(FromAndroid::onResult, "0");
        Step();
    }

    /// Wins or loses the race at once, and opens its panel.
    void Finish(bool isWon, int levelIndex = 0) {
        // The race must be running before it can be won or lost. The step afterwards lets the
        // panel open, but its delayed button is still hidden then.
        Race(levelIndex);
        isWon ? Manager().GameWon() : Manager().GameOver();
        Step();
    }

    /// Opens each screen of the race in turn, in both languages and on a narrow, a middle and a wide window, and
    /// looks at it. `look` is told which screen it sees.
    void LookAtEveryScreen(const std::function<void(std::string_view where)>& look) {
        InEveryLanguageAndWindow([&](std::string_view in) {
            // The name joins the screen with the language and window, so that a failure tells
            // which combination it came from.
            const auto lookAt = [&](std::string_view screen) { look(Format("{0} {1}", screen, in)); };
            Manager().GoToMenu();
            Step();
            lookAt("the menu");
            Race();
            lookAt("the race");
            // First place opens one half of the pop-up and later places the other. Each half is
            // closed with its own button before the next screen is opened.
            Get<UIPopPanelCtrl>("/Pop")->ShowPopPanel(1);
            Step();
            lookAt("first place");
            Click("/Pop/FirstRank/GoAhead");
            Get<UIPopPanelCtrl>("/Pop")->ShowPopPanel(2);
            Step();
            lookAt("behind");
            Click("/Pop/OtherRank/GiveUp");
            Manager().GameWon();
            // Waits past the three seconds, so that the late button is on the screen when it is
            // looked at.
            StepSeconds(3.1f);
            lookAt("the win");
            Manager().GoToMenu();
            Finish(false);
            StepSeconds(3.1f);
            lookAt("the defeat");
        });
    }

    /// The continue button shows three seconds after the panel opens.
    void Continue() {
        StepSeconds(3.1f);
        Click("/Won/Continue");
    }
};

TEST_F(PaunchRallyScreens, AnItemIsBoughtWithEnoughMoneyElseWithAVideo) {
    Manager().GoToMenu();
    Step();
    // One coin short of the price of 500: the click grants nothing by itself, and the item comes
    // with the video while the money stays untouched.
    Store::SetCurrentMoneyValue(499);
    Step();
    Click("/Menu/Speed");
    EXPECT_EQ(Store::SpeedAmountValue(), 0);
    FinishVideo();
    EXPECT_EQ(Store::SpeedAmountValue(), 1);
    EXPECT_EQ(Store::CurrentMoneyValue(), 499);

    // Exactly the price is enough. The item comes with the click, without a video, and the balance
    // falls to 0.
    Store::SetCurrentMoneyValue(500);
    Step();
    Click("/Menu/Speed");
    EXPECT_EQ(Store::SpeedAmountValue(), 2);
    EXPECT_EQ(Store::CurrentMoneyValue(), 0);
}

TEST_F(PaunchRallyScreens, StoredCountsOutsideTheStoresRangeNeitherOverflowNorGoNegative) {
    // `Stored` is the raw number written to the store, and `Used` is what the getters must make of
    // it: negative numbers become 0, and larger ones stop at MostStoredAmount.
    struct Case {
        int Stored;
        int Used;
    };
    const Case cases[] = {{std::numeric_limits<int>::min(), 0},
                          {-1, 0},
                          {MostStoredAmount + 1, MostStoredAmount},
                          {std::numeric_limits<int>::max(), MostStoredAmount}};
    Manager().GoToMenu();
    Step();
    for (const auto& [stored, used] : cases) {
        // Writes under the raw keys, past the setters for each item, so that the out-of-range
        // number really reaches the store.
        Store::SetStoredIntValue(Store::SpeedAmountKey, stored);
        Store::SetStoredIntValue(Store::ChickenAmountKey, stored);
        Store::SetStoredIntValue("CurrentMoney", stored);
        Step();
        EXPECT_EQ(Store::SpeedAmountValue(), used) << stored;
        EXPECT_EQ(Store::CurrentMoneyValue(), used) << stored;
        // Bought with money when there is enough, else for a video.
        Click("/Menu/Speed");
        FinishVideo();
        // A stored -1 counts as 0, so the item is won by video and the count becomes 1. A stored
        // maximum counts as MostStoredAmount: the count cannot grow, but the price is still taken
        // from the money.
        EXPECT_EQ(Store::SpeedAmountValue(), std::min(used + 1, MostStoredAmount)) << stored;
        EXPECT_EQ(Store::CurrentMoneyValue(), used == 0 ? 0 : used - Store::SpeedPrice) << stored;
        // Raises the event directly, as no race is running here. Using an item when none is left
        // must keep the count at 0.
        DaoJuItem::OnDaoJuUsed->Invoke(ItemAtbType::Chicken);
        EXPECT_EQ(Store::ChickenAmountValue(), std::max(used - 1, 0)) << stored;
    }
}

TEST_F(PaunchRallyScreens, ARaceButtonUsesAnOwnedItemAndAVideoWinsOneToUseAtOnce) {
    Race();
    // The player's eating is no part of this story.
    for (const auto& pickup : FindAll<PaunchRallyFatPickup>()) DestroyImmediate(pickup->GetSceneObject());
    Store::SetChickenAmountValue(1);
    Step();
    // Clears the commands sent while the race was starting, so that the next check counts only
    // what the click sends.
    Channel->TakeCommands();
    Click("/Hud/Chicken");
    EXPECT_EQ(Channel->TakeCommands().size(), 0u);
    EXPECT_EQ(Store::ChickenAmountValue(), 0);
    EXPECT_FLOAT_EQ(Player()->CurrentFatAmount(), 0.1f);
    EXPECT_EQ(Get<UIBoardCastPanelCtrl>("/Hud/Broadcast")->contentText->GetText(),
              UIBoardCastPanelCtrl::ChickenBoardCastContent);

    // None is owned now, so the click asks for a video. The item it wins is used at once, which is
    // why the stored count stays 0 while the fat rises from 0.1 to 0.2.
    Click("/Hud/Chicken");
    FinishVideo();
    EXPECT_EQ(Store::ChickenAmountValue(), 0);
    EXPECT_FLOAT_EQ(Player()->CurrentFatAmount(), 0.2f);
    EXPECT_EQ(Logged("使用道具：Chicken"), 2);
}

TEST_F(PaunchRallyScreens, SpeedItemsAddTimeToOneBoost) {
    Race();
    const auto mark = MainPlayerMark::Instance();
    // Read before the boost, as the reference for both the boosted value and the value restored at
    // the end.
    const float acceleration = Player()->Acceleration;
    mark->UseSpeedDaoJu();
    EXPECT_EQ(Player()->MaxMovementSpeed, 7.5f);
    EXPECT_FLOAT_EQ(Player()->Acceleration, acceleration * 1.5f);
    StepSeconds(12);
    mark->UseSpeedDaoJu();
    // The times fit 15 seconds for each item: after 12 seconds 3 are left of the first, and the
    // second brings them to 18. The tolerance leaves room for the length of a step.
    EXPECT_NEAR(mark->speedBuffDuration, 18, 0.11f);
    // Still 1.5 times the original and not 2.25 times: the second item lengthens the boost without
    // multiplying it again.
    EXPECT_FLOAT_EQ(Player()->Acceleration, acceleration * 1.5f);
    StepSeconds(18.2f);
    EXPECT_FALSE(mark->IsSpeedBuffRunning());
    EXPECT_EQ(Player()->MaxMovementSpeed, 5);
    EXPECT_FLOAT_EQ(Player()->Acceleration, acceleration);
}

TEST_F(PaunchRallyScreens, ThePlayerLearnsItsPlaceOnceAtEachPlatform) {
    // Uses the second level, because the first one counts an arrival by different rules.
    Race(1);
    const auto arrival = Get<PlatformTrigger>("/Race/Level(Clone)/Second/Arrival");
    Heard<int> places(*PlatformTrigger::PlayerTouchPlatform);
    const auto drop = [&](const Ref<PaunchRallyCharacterController>& racer) {
        // Each team is shifted sideways by its own multiple of 1.5, so that the racers do not land
        // inside one another. The two steps give the physics time to report the touch.
        racer->MyRigidbody->SetPosition(arrival->GetTransform().Position() + Vector3{racer->Team * 1.5f, 0.6f, 4});
        Step(2);
    };
    // The rival lands first, which makes the player second. Its second landing must change
    // nothing: two racers stay recorded, and the one place heard is the player's.
    drop(RacerOf(1));
    drop(Player());
    drop(RacerOf(1));
    EXPECT_THAT(places.Values(), ElementsAre(2));
    EXPECT_EQ(arrival->touchedPlayers.size(), 2u);
    // The pop-up stops the game's time while it is open.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Get("/Pop/OtherRank")->IsActiveSelf());
    EXPECT_FALSE(Get("/Pop/FirstRank")->IsActiveSelf());
}

TEST_F(PaunchRallyScreens, OnTheFirstLevelOnlyTriggersCount) {
    Race(0);
    const auto arrival = Get<PlatformTrigger>("/Race/Level(Clone)/Middle/Arrival");
    Heard<int> places(*PlatformTrigger::PlayerTouchPlatform);
    const auto collider = Get<Collider>("/Race/Level(Clone)/Middle/Arrival");
    // A solid platform is touched without counting as an arrival. Once it is a trigger again the
    // player arrives in first place, so the earlier contact has left no trace.
    collider->SetIsTrigger(false);
    Player()->MyRigidbody->SetPosition(arrival->GetTransform().Position() + Vector3{0, 1.2f, 4});
    StepSeconds(0.5f);
    EXPECT_THAT(places.Values(), IsEmpty());
    collider->SetIsTrigger(true);
    Player()->MyRigidbody->SetPosition(arrival->GetTransform().Position() + Vector3{0, 0.6f, 4});
    Step(2);
    EXPECT_THAT(places.Values(), ElementsAre(1));
    EXPECT_TRUE(Get("/Pop/FirstRank")->IsActiveSelf());
    // The button both closes the pop-up and lets time run again.
    Click("/Pop/FirstRank/GoAhead");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Get("/Pop/FirstRank")->IsActiveSelf());
}

TEST_F(PaunchRallyScreens, ABoostForAVideoResumesAtOnceAndWaitsForThePlayer) {
    Race();
    Get<UIPopPanelCtrl>("/Pop")->ShowPopPanel(3);
    Step();
    Click("/Pop/OtherRank/TrySpeed");
    // Time runs from the click on, before the video has given its result; the boost itself waits
    // for that result.
    EXPECT_EQ(Time::Scale(), 1);
    FinishVideo();
    EXPECT_TRUE(MainPlayerMark::Instance()->IsSpeedBuffRunning());
    EXPECT_EQ(Get<UIBoardCastPanelCtrl>("/Hud/Broadcast")->contentText->GetText(),
              UIBoardCastPanelCtrl::SpeedBoardCastContent);

    // A racer that fell meanwhile gets no boost.
    Get<UIPopPanelCtrl>("/Pop")->ShowPopPanel(2);
    Step();
    Click("/Pop/OtherRank/TrySpeed");
    // The fall comes between the request and its result. The mark is gone by the time the reward
    // arrives, so the reward has to cope with finding none.
    Player()->FallOver({});
    Step();
    FinishVideo();
    EXPECT_FALSE(MainPlayerMark::Instance());
}

TEST_F(PaunchRallyScreens, TheTutorialsHintLeavesThePlayersRacerInSight) {
    Manager().GoToSetup();
    StepSeconds(0.5f);
    // Stops here if the hint is hidden, since comparing its rectangle would then prove nothing.
    ASSERT_TRUE(Get("/Hud/Tutorial/Hand")->IsActiveInHierarchy());
    const Rect racer = OnScreen(*Player());
    const Rect hint = OnScreen(*Get<Text>("/Hud/Tutorial/Hand/Label"));
    EXPECT_FALSE(Overlap(racer, hint)) << racer.y << " to " << racer.Max().y << ", " << hint.y << " to "
                                       << hint.Max().y;
}

// The finger swings out to either side and back, then up and down, while the race waits: the whole swing stays on the
// screen, and its label, the buttons of the race and the player's racer stay clear of it.
TEST_F(PaunchRallyScreens, TheTutorialsFingerSwingsClearOfItsLabelAndTheButtons) {
    InEveryLanguageAndWindow([&](std::string_view in) {
        Manager().GoToMenu();
        // The previous round ended with the hand hidden, so every round goes back through the menu
        // and the first level to bring it up again.
        Levels().SetCurrentLevelIndex(0);
        Manager().GoToSetup();
        Step();
        const auto hand = Get("/Hud/Tutorial/Hand");
        const auto finger = Get<Image>("/Hud/Tutorial/Hand/Finger");
        ASSERT_TRUE(hand->IsActiveInHierarchy()) << in;
        Rect swing = Painted(*finger);
        // The area grows at each check until the hand hides itself. It is one rectangle around all
        // positions, so it also takes in corners the finger never reaches, which makes the checks
        // below stricter.
        ASSERT_TRUE(StepUntil([&] {
            swing = Covering(swing, Painted(*finger));
            return !hand->IsActiveSelf();
        })) << in;

        const Rect label = OnScreen(*Get<Text>("/Hud/Tutorial/Hand/Label"));
        EXPECT_FALSE(Overlap(swing, label)) << "the label " << in;
        EXPECT_TRUE(IsWithin(swing, ScreenRect())) << "the screen " << in;
        EXPECT_FALSE(Overlap(OnScreen(*Player()), label)) << "the racer " << in;
        for (const auto& button : Get<Transform>("/Hud")->GetComponentsInChildren<Button>()) {
            EXPECT_FALSE(Overlap(swing, Painted(*button->GetComponent<Graphic>()))) << button->Path() << " " << in;
        }
    });
}

TEST_F(PaunchRallyScreens, NoIconOnAButtonCoversItsLabelInEitherLanguageOnANarrowOrAWideScreen) {
    LookAtEveryScreen([](std::string_view where) { EXPECT_THAT(IconsOverLabels(), IsEmpty()) << where; });
}

TEST_F(PaunchRallyScreens, ButtonsSideBySideShowTheirLabelsAtOneSizeInEitherLanguage) {
    LookAtEveryScreen([](std::string_view where) { EXPECT_THAT(UnevenLabelRows(), IsEmpty()) << where; });
}

TEST_F(PaunchRallyScreens, TheBroadcastLastsASecondFromItsLastUse) {
    Race();
    const auto panel = Get<UIBoardCastPanelCtrl>("/Hud/Broadcast");
    const auto group = Get<CanvasGroup>("/Hud/Broadcast");
    panel->ShowBoardCast(ItemAtbType::Chicken);
    StepSeconds(0.6f);
    panel->ShowBoardCast(ItemAtbType::Speed);
    // It is now 1.5 seconds since the first use but 0.9 since the second, so the panel still
    // shows. After another 0.2 seconds the second use has run out too.
    StepSeconds(0.9f);
    EXPECT_EQ(group->Alpha(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(PaunchRallyScreens, TheStartButtonStartsAtOnceAndAVideoMakesLaterRacesStartFat) {
    Manager().GoToMenu();
    Step();
    Click("/Menu/Play");
    EXPECT_TRUE(Manager().IsInGameplay());
    EXPECT_EQ(Player()->CurrentFatAmount(), 0);
    // The race is already under way without extra fat. The video only sets a stored flag, which
    // the next race reads as it starts.
    FinishVideo();
    EXPECT_TRUE(Store::StartFat());
    Manager().GoToMenu();
    Race();
    EXPECT_FLOAT_EQ(Player()->CurrentFatAmount(), 0.2f);
}

TEST_F(PaunchRallyScreens, TheWinPaysAHundredOrThreeHundredForAVideo) {
    struct Case {
        bool clicksMultiplier;
        bool multiplierWatched;
        bool hasHiddenVideo;
        int paid;
    };
    // In order: no video at all, the multiplier watched to the end, the multiplier's video failed,
    // and a hidden video that is ready when the player continues.
    const Case cases[] = {
        {false, false, false, 100}, {true, true, false, 300}, {true, false, false, 100}, {false, false, true, 300}};
    for (const Case& c : cases) {
        // Starts from zero, so that the balance at the end is exactly what this win paid.
        Store::SetCurrentMoneyValue(0);
        Finish(true);
        Channel->IsHiddenVideoReady = c.hasHiddenVideo;
        if (c.clicksMultiplier) {
            Click("/Won/Triple");
            c.multiplierWatched ? FinishVideo() : FailVideo();
        }
        Continue();
        EXPECT_TRUE(Manager().IsInMenu());
        // Finish races level 0 again in each case, so every win leads to level 1.
        EXPECT_EQ(Levels().CurrentLevelIndex(), 1);
        if (c.hasHiddenVideo) {
            // With a hidden video ready, continuing pays nothing yet: the whole 300 waits for the
            // result.
            EXPECT_EQ(Store::CurrentMoneyValue(), 0);
            FinishVideo();
        }
        EXPECT_EQ(Store::CurrentMoneyValue(), c.paid) << c.clicksMultiplier << c.multiplierWatched << c.hasHiddenVideo;
    }
}

TEST_F(PaunchRallyScreens, TheWayOutShowsAfterThreeSecondsAndDefeatReplaysTheLevel) {
    Finish(false, 1);
    EXPECT_FALSE(Get("/Lost/GiveUp")->IsActiveSelf());
    // Brackets the delay from both sides: still hidden at 2.9 seconds, and clickable at 3.1.
    StepSeconds(2.9f);
    EXPECT_FALSE(Get("/Lost/GiveUp")->IsActiveSelf());
    StepSeconds(0.2f);
    Click("/Lost/GiveUp");
    EXPECT_TRUE(Manager().IsInMenu());
    EXPECT_EQ(Levels().CurrentLevelIndex(), 1);
}

}  // namespace
}  // namespace test
