/*
 * Plays the game's upgrade menu and win panel through clicks and finished videos, and checks what
 * becomes of levels, money and rewards. Some tests set values through GameData, others write
 * straight to the store to bring in numbers the game would not have written. A value read back is
 * brought into its key's range with a warning in the log, and prices, tripling and banking then
 * work on the value in range. Counting log lines therefore shows whether a value was corrected.
 */
#include "core/util/stored_values.h"
#include "engine/canvas/text.h"
#include "engine/device/store.h"
#include "publishing/china/game_data_manager.h"
#include "support/click.h"
#include "support/vorplunch_test.h"

namespace test {
namespace {

/// The game with its China-edition screens, whose videos a test watches to the end.
class VorplunchScreens : public VorplunchTest {
protected:
    // Reports the video as watched; the step gives the game a frame to pay out before the test
    // looks.
    void FinishVideo() {
        Channel->PostResult(vantric::FromAndroid::onResult, vantric::VideoWatchedCode);
        Step();
    }
};

TEST_F(VorplunchScreens, ExactlyEnoughMoneyPaysAndOneLessAsksForAVideo) {
    GameData::SetCurrentHealthLevelValue(2);
    // An upgrade costs 100 times the level. The first click pays 200 of the 499 and reaches level
    // 3; the 299 left are one short of the next 300, so the second click sends one command, for a
    // video.
    GameData::SetCurrentMoneyValue(499);
    Click("/Menu/Screen/Health");
    // Drops what the paid click sent, so that the count below belongs to the second click.
    Channel->TakeCommands();
    Click("/Menu/Screen/Health");
    EXPECT_EQ(GameData::CurrentHealthLevelValue(), 3);
    EXPECT_EQ(Channel->TakeCommands().size(), 1u);

    // The button is gone before its video ends, yet the upgrade still arrives, and without a
    // charge: the money stays at 299.
    engine::DestroyImmediate(Get("/Menu/Screen/Health"));
    FinishVideo();
    EXPECT_EQ(GameData::CurrentHealthLevelValue(), 4);
    EXPECT_EQ(GameData::CurrentMoneyValue(), 299);

    // Level 49 costs exactly 4900, which leaves 0 money at level 50. The second click and a
    // finished video do not lift the level past 50.
    GameData::SetCurrentAtkLevelValue(49);
    GameData::SetCurrentMoneyValue(4900);
    Click("/Menu/Screen/Attack");
    Click("/Menu/Screen/Attack");
    FinishVideo();
    EXPECT_EQ(GameData::CurrentAtkLevelValue(), 50);
    EXPECT_EQ(GameData::CurrentMoneyValue(), 0);
}

TEST_F(VorplunchScreens, EachOpeningOfTheWinPanelOffersOneVideoAndBanksOnce) {
    const auto panel = Get("/Won");
    for (int opening = 0; opening < 2; ++opening) {
        GameData::SetRewardMoneyValue(10);
        panel->SetActive(true);
        Channel->TakeCommands();
        Click("/Won/Triple");
        // A second click in the same opening must not ask for another video.
        Click("/Won/Triple");
        EXPECT_EQ(Channel->TakeCommands().size(), 1u);
        FinishVideo();
        panel->SetActive(false);
    }
    // Each opening sets the reward to 10, triples it to 30 and banks it once, so two openings make
    // 60.
    EXPECT_EQ(GameData::CurrentMoneyValue(), 60);

    engine::DestroyImmediate(panel);
    // Banking left the reward at 30. A video result that comes after the panel is destroyed still
    // triples it, to 90.
    FinishVideo();
    EXPECT_EQ(GameData::RewardMoneyValue(), 90);
}

constexpr int Least = std::numeric_limits<int>::min();
constexpr int Most = std::numeric_limits<int>::max();
// The top of the purse, 1000000000. One more still fits an int, but three times as much does not,
// so tripling has to stop at this limit before it overflows.
constexpr int MostMoney = vantric::MostStoredAmount;

TEST_F(VorplunchScreens, AStoredLevelOutsideTheUpgradesNeitherPaysNorOverflows) {
    struct Case {
        std::string_view Key;
        std::string_view Button;
        int Stored;
        int LevelAfter;
    };
    // Levels below 0 count as 0, whose free upgrade gives level 1. Levels above 50 count as 50,
    // where a click changes nothing.
    const Case cases[] = {{"CurrentHealthLevel", "/Menu/Screen/Health", Least, 1},
                          {"CurrentAtkLevel", "/Menu/Screen/Attack", -5, 1},
                          {"CurrentAtkLevel", "/Menu/Screen/Attack", -1, 1},
                          {"CurrentHealthLevel", "/Menu/Screen/Health", 51, 50},
                          {"CurrentAtkLevel", "/Menu/Screen/Attack", Most, 50}};
    for (const auto& [key, button, stored, levelAfter] : cases) {
        GameData::SetCurrentMoneyValue(378);
        engine::Store::SetInt(key, stored);
        // The value went into the store behind the game's back, so the screens get two frames
        // before the click.
        Step(2);
        Click(button);
        // Level 0 costs nothing, and at level 50 nothing is bought.
        EXPECT_EQ(GameData::CurrentMoneyValue(), 378) << key << " " << stored;
        EXPECT_EQ(GameData::GetStoredIntValue(key, 0), levelAfter) << key << " " << stored;
        EXPECT_EQ(Logged(engine::Format(R"(holds {0} under "{1}")", stored, key)), 1) << key << " " << stored;
    }
}

TEST_F(VorplunchScreens, StoredMoneyAndRewardsStayWithinThePurseWhenTripledAndBanked) {
    const auto panel = Get("/Won");
    for (const int stored : {Least, -1, MostMoney + 1, Most}) {
        engine::Store::SetInt("CurrentMoney", stored);
        engine::Store::SetInt("RewardMoney", stored);
        panel->SetActive(true);
        Click("/Won/Triple");
        FinishVideo();
        panel->SetActive(false);
        // A negative amount counts as 0, and three times 0 banked onto 0 is still 0. An amount
        // over the limit counts as the limit, and neither tripling nor banking takes it further.
        const int expected = stored < 0 ? 0 : MostMoney;
        EXPECT_EQ(GameData::RewardMoneyValue(), expected) << stored;
        EXPECT_EQ(GameData::CurrentMoneyValue(), expected) << stored;
    }
}

TEST_F(VorplunchScreens, EveryStoredValueThatTheGameReadsBackIsBroughtIntoItsRange) {
    // The purse shows what the game uses.
    engine::Store::SetInt("CurrentMoney", MostMoney + 5);
    Step(2);
    EXPECT_EQ(Get<engine::Text>("/Menu/Screen/Purse/Amount")->GetText(), "1000000000");
    // A number reads as itself whatever kind holds it, and what is no number as the default.
    engine::Store::SetText("CurrentMoney", "378");
    EXPECT_EQ(GameData::CurrentMoneyValue(), 378);
    engine::Store::SetFloat("CurrentMoney", 378);
    EXPECT_EQ(GameData::CurrentMoneyValue(), 378);
    // Neither the text nor the float form of 378 may cause a warning, since both read as a number
    // in range.
    EXPECT_EQ(Logged(R"(holds "378")") + Logged("holds 378 "), 0);
    engine::Store::SetText("CurrentMoney", "lots");
    EXPECT_EQ(GameData::CurrentMoneyValue(), 0);
    EXPECT_EQ(Logged(R"(holds "lots" under "CurrentMoney", which is no number; it uses 0)"), 1);
    // What the game never reads back is read as it stands.
    engine::Store::SetInt("CurrentBossLevel", -3);
    EXPECT_EQ(GameData::GetStoredIntValue("CurrentBossLevel", 0), -3);

    struct Key {
        std::string_view Name;
        int Highest;
    };
    // Each reads below 0 as 0 and above its highest as the highest.
    const Key keys[] = {{"CurrentAtkLevel", 50},      {"CurrentHealthLevel", 50},  {"CurrentAtkValue", 103},
                        {"CurrentHealthPrice", 5000}, {"CurrentMoney", MostMoney}, {"RewardMoney", MostMoney},
                        {"ChickenAmount", MostMoney}, {"SpeedAmount", MostMoney},  {"GuideIsShow", 1},
                        {"InitTimes", Most}};
    for (const auto& [key, highest] : keys) {
        // The log shows a few warnings of one kind a run, and each key warns of up to five values: a run each.
        Restart();
        // Five of these lie outside most ranges. InitTimes reaches up to Most, so there the
        // saturating sum stays at Most, and only the three negative values are corrected.
        for (const int stored : {Least, -5, -1, 0, highest, engine::SaturatingAdd(highest, 1), Most}) {
            engine::Store::SetInt(key, stored);
            const int used = std::clamp(stored, 0, highest);
            EXPECT_EQ(vantric::GameDataManager::GetStoredIntValue(key, 0), used) << key << " " << stored;
            // The read just above causes the warning, and a value already in range must cause
            // none.
            EXPECT_EQ(Logged(engine::Format(R"(holds {0} under "{1}")", stored, key)), used == stored ? 0 : 1)
                << key << " " << stored;
        }
    }
}

TEST_F(VorplunchScreens, AStoreOutsideTheRangesStartsTheGameWithinThem) {
    engine::Store::SetInt("CurrentAtkLevel", -5);
    engine::Store::SetInt("CurrentHealthLevel", Least);
    engine::Store::SetInt("CurrentMoney", Most);
    // Saving before the restart makes the bad values the ones that the next run starts from.
    engine::Store::Save();
    Restart();
    Channel = TestChannel::Install();
    engine::Scenes::Load("vorplunch");
    Step();
    // These read the store itself, not GameData, so the start must have written the corrected
    // values back. The price follows from the level: Least becomes level 0, which costs 0.
    EXPECT_EQ(engine::Store::GetInt("CurrentAtkLevel"), 0);
    EXPECT_EQ(engine::Store::GetInt("CurrentHealthPrice"), 0);
    EXPECT_EQ(engine::Store::GetInt("CurrentMoney"), MostMoney);
    EXPECT_EQ(GameData::_CurrentHealthValue(), 0);
}

}  // namespace
}  // namespace test
