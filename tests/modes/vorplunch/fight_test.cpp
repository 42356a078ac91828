#include "modes/vorplunch/vorplunch_monster_fight.h"
#include "modes/vorplunch/vorplunch_monster_unlock_controller.h"
#include "support/vorplunch_test.h"

namespace test {
namespace {

using namespace vantric;

/// The game on a level with the boss's arena, whose fight a test starts at chosen upgrade levels and taps through.
class BossFight : public VorplunchTest {
protected:
    void StartFight(int attackLevel, int healthLevel, int levelIndex) {
        GameData::SetCurrentAtkLevelValue(attackLevel);
        GameData::SetCurrentHealthLevelValue(healthLevel);
        Play(R"({"template": "@vorplunch/level/arena", "position": [0, 0, 9]})", levelIndex);
        Boss = engine::FindFirst<Vorplunch_Boss>();
        Monster = engine::FindFirst<Vorplunch_MonsterFight>();
        ASSERT_TRUE(StepUntil([&] { return Boss->_IsFight(); }));
    }

    void TapEveryFrameFor(float seconds) {
        for (int frame = 0; frame < engine::RoundToInt(seconds * 60); ++frame) {
            Press({270, 400});
            Release();
            Step();
        }
    }

    engine::Ref<Vorplunch_Boss> Boss;
    engine::Ref<Vorplunch_MonsterFight> Monster;
};

TEST_F(BossFight, TapsStrikeAtTheSetRateAndNotInAPause) {
    StartFight(1, 10, 4);
    TapEveryFrameFor(0.9f);
    EXPECT_EQ(Boss->HPtext->GetText(), "150 HP");
    TapEveryFrameFor(1);
    EXPECT_EQ(Boss->BossHP, 130);
    StepSeconds(0.3f);
    EXPECT_EQ(Monster->PlayerHP, 123);
    PauseGame();
    TapEveryFrameFor(0.1f);
    EXPECT_EQ(Boss->BossHP, 130);
}

TEST_F(BossFight, ExactlyZeroIsAliveAndADeadMonsterDoesNotStrike) {
    StartFight(50, 1, 1);
    StepSeconds(1);
    EXPECT_FALSE(Monster->GetDmg(40));
    EXPECT_EQ(Monster->HPtext->GetText(), "0 HP");
    EXPECT_TRUE(Monster->GetDmg(1));
    Monster->Attack();
    EXPECT_EQ(Boss->BossHP, 60);
    StepSeconds(1.1f);
    EXPECT_TRUE(Manager().IsGameLost());
}

TEST_F(BossFight, WinsFillTheNextMonsterUntilAllAreUnlocked) {
    const auto unlock = Get<Vorplunch_MonsterUnlockController>("/Won/Unlock");
    std::vector<std::string> shown;
    Play({}, 3);
    for (int win = 0; win < 5; ++win) {
        Manager().GameWon();
        StepSeconds(2.7f);
        const auto text =
            unlock->UnlockedMonsterCanvasGroup->Alpha() == 1 ? unlock->MonsterName : unlock->UnlockPercent;
        shown.push_back(text->IsActiveAndEnabled() ? text->GetText() : "none");
        LeaveResult();
        StartLevel();
    }
    EXPECT_THAT(shown, ElementsAre("CINDER", "33%", "66%", "FROSTJAW", "none"));
}

}  // namespace
}  // namespace test
