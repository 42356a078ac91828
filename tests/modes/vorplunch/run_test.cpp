#include "engine/device/haptics.h"
#include "engine/device/store.h"
#include "modes/vorplunch/vorplunch_building.h"
#include "modes/vorplunch/vorplunch_choppa.h"
#include "modes/vorplunch/vorplunch_stickman.h"
#include "modes/vorplunch/vorplunch_tank.h"
#include "support/vorplunch_test.h"

namespace test {
namespace {

using namespace vantric;
using MonsterRun = VorplunchTest;

TEST_F(MonsterRun, FightValuesAndPricesFollowTheLevels) {
    using enum CalculateType;
    const std::tuple<CalculateType, int, int> cases[] = {
        {PlayerAtk, 0, 0},     {PlayerAtk, 50, 103}, {PlayerHealth, 0, 0},      {PlayerHealth, 50, 530},
        {PlayerPrice, 3, 300}, {BossAtkValue, 0, 2}, {BossHealthValue, 5, 150}, {PlayerPrice, INT_MAX, INT_MAX}};
    for (const auto& [type, level, value] : cases) EXPECT_EQ(GameData::CalculateValue(level, type), value);
    GameData::SetCurrentMoneyValue(-5);
    EXPECT_EQ(engine::Store::GetInt("CurrentMoney", 1), 0);
}

TEST_F(MonsterRun, ADragTurnsItUpToTheLimitAndTheKerbSetsItStraight) {
    Play();
    Press({200, 300});
    StepSeconds(0.6f);
    const engine::Transform& monster = Growth->GetTransform();
    EXPECT_EQ(monster.Euler().y, 0);
    for (float x = 240; x < 500; x += 40) {
        MovePointer({x, 300});
        Step();
    }
    Release();
    Step(2);
    EXPECT_NEAR(monster.Euler().y, 40, 0.01);
    StepSeconds(2);
    EXPECT_EQ(monster.Euler().y, 0);
    EXPECT_NEAR(monster.Position().x, 5.6, 0.01);
}

TEST_F(MonsterRun, StagesFollowTheCountAndNothingLeftLoses) {
    Play();
    const auto stageAfter = [&](int change) {
        Feed(change);
        for (int i = 0; i > change; --i) Growth->GetSmaller();
        return engine::Format(
            "{0} {1} {2}", Growth->Lvl1Text->GetText(), Growth->MouthPos->Parent()->GetSceneObject().Name(),
            Growth->HpText->IsActiveAndEnabled() ? "max" : engine::ToFixed(Growth->LvlingSlider->Fill(), 1));
    };
    EXPECT_EQ(stageAfter(9), "1 Chomp1 0.9");
    EXPECT_EQ(stageAfter(1), "2 Chomp2 0.0");
    EXPECT_EQ(stageAfter(-1), "1 Chomp1 1.0");
    EXPECT_EQ(stageAfter(17), "3 Chomp3 max");
    EXPECT_EQ(stageAfter(-1), "2 Chomp2 1.0");
    stageAfter(-24);
    EXPECT_TRUE(Manager().IsInGameplay());
    stageAfter(-1);
    EXPECT_TRUE(Manager().IsGameLost());
}

TEST_F(MonsterRun, APersonIsEatenOnceAndEveryoneLeftPaysWhenTheLevelGoes) {
    Play(R"({"template": "@vorplunch/people/person", "position": [0, 0, 4]},
            {"template": "@vorplunch/people/trio", "position": [0, 0, 70]},
            {"name": "Short", "tag": "Enemy", "position": [0, 1, 3], "components": [{"class": "BoxCollider"}]})");
    StepSeconds(1.5f);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(engine::FindAll<Vorplunch_Stickman>().size(), 3u);
    EXPECT_EQ(GameData::RewardMoneyValue(), 2);
    EXPECT_EQ(engine::Haptics::Recorded().size(), 1u);
    Manager().GoToMenu();
    Step();
    EXPECT_EQ(GameData::RewardMoneyValue(), 8);
    EXPECT_THAT(Get<engine::Transform>("/Camera")->Position(), IsNear({0, 3.4f, -10.5f}));
}

TEST_F(MonsterRun, ABuildingCostsOneStepAndBursts) {
    Play(R"({"template": "@vorplunch/threats/house", "position": [0, 0, 5]})");
    Feed(5);
    const auto piece = engine::FindFirst<Vorplunch_Building>()->Parts.at(0);
    const engine::Vector3 before = piece->GetTransform().Position();
    StepSeconds(1.5f);
    EXPECT_EQ(Count(), 4);
    EXPECT_GT(Distance(piece->GetTransform().Position(), before), 2);
}

TEST_F(MonsterRun, GunsShrinkItAndAreThenEaten) {
    Play(R"({"template": "@vorplunch/threats/cannon", "position": [0, 0, 15]},
            {"template": "@vorplunch/threats/tank", "position": [0, 0, 60],
             "overrides": {"./Body#Vorplunch_Tank": {"Waypoints": []}}})");
    Feed(5);
    for (const auto gun : engine::FindAll<ShellGun>()) {
        const int before = Count();
        EXPECT_TRUE(StepUntil([&] { return Count() < before; }));
        EXPECT_TRUE(StepUntil([&] { return !gun->IsActiveAndEnabled(); }));
    }
}

TEST_F(MonsterRun, ATankStopsTurningAtItsHeadingAndGivesUpOncePassed) {
    // A step so coarse, towards a point so high, that the heading never comes within a degree of it.
    Play(R"({"template": "@vorplunch/threats/tank", "position": [4, 0, 30], "overrides": {
        "./Body#Vorplunch_Tank": {"SteringSpeed": 400, "Waypoints": ["../First"]}, "./First": {"position": [3, 1.5, -6]}}})");
    Feed(9);
    const auto tank = engine::FindFirst<Vorplunch_Tank>();
    StepSeconds(1);
    EXPECT_NEAR(tank->Body->Euler().y, 153, 7);
    EXPECT_TRUE(StepUntil([&] { return !tank; }));
}

TEST_F(MonsterRun, AHelicopterTakesOffFiresAndCrashesIntoTheGate) {
    Play(R"({"template": "@vorplunch/threats/helicopter", "position": [0, 0, 74]},
            {"template": "@vorplunch/level/gate", "position": [0, 0, 110]})");
    Feed(40);
    const auto helicopter = engine::FindFirst<Vorplunch_Choppa>();
    StepSeconds(6);
    EXPECT_NEAR(helicopter->HeightPositionTrans->Position().y, 7.5, 0.01);
    EXPECT_TRUE(StepUntil([&] { return helicopter->Rocket2->GetSceneObject().IsActiveSelf(); }));
    EXPECT_TRUE(StepUntil([&] { return !helicopter; }));
    EXPECT_FALSE(Get("/Game/Level(Clone)/Gate/Banner")->IsActiveSelf());
}

TEST_F(MonsterRun, AfterAWinTheBuildWaitsAndLeavingCancelsTheWait) {
    Play();
    GameData::SetGameIsWin(true);
    for (int visit = 0; visit < 2; ++visit) {
        Manager().GoToMenu();
        Manager().GoToSetup();
        Step(3);
        EXPECT_THAT(engine::FindAll<Vorplunch_Player>(), IsEmpty());
    }
    Manager().GoToMenu();
    GameData::SetCanSetUp(true);
    Step(3);
    EXPECT_THAT(engine::FindAll<Vorplunch_Player>(), IsEmpty());
}

TEST_F(MonsterRun, EveryLevelCanBeWalkedToItsBoss) {
    for (int level = 0; level < std::ssize(Levels().LevelDataManager->LevelData); ++level) {
        Levels().SetCurrentLevelIndex(level);
        Manager().GoToSetup();
        Step();
        const auto run = engine::FindFirst<Vorplunch_Player>();
        EXPECT_TRUE(StepUntil([&] { return !run->IsEnabled(); }, 3000)) << level;
        Manager().GoToMenu();
        Step();
    }
}

}  // namespace
}  // namespace test
