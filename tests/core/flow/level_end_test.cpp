/*
 * Checks what the end of a level does to a running fever and to objects registered for removal.
 */
#include "core/flow/fever_manager.h"
#include "core/flow/game_flow_effects.h"
#include "core/flow/gameplay_registered_object.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace vantric;
using LevelEnd = GameTest;

TEST_F(LevelEnd, AFeverTimesOutOrIsCutShort) {
    LoadGame(R"({"components": [{"class": "FeverManager", "FeverDuration": 1}]})");
    StartLevel();
    Heard changes(FeverManager::Instance()->OnIsInFeverChanged);
    Heard lost(Add<GameOverEffect>()->OnGameOverEvent);
    FeverManager::Instance()->StartFever();
    // This outlasts the fever's one second, so the first ends by itself, with true as the second
    // value.
    StepSeconds(1.1f);
    FeverManager::Instance()->StartFever();
    Add<WinLoseGameEffect>()->LoseGame();
    // The loss ends the second fever with false instead. Two more seconds show that its timer does
    // not announce another end.
    StepSeconds(2);
    EXPECT_THAT(changes.Values(), ElementsAre(std::tuple{true, true}, std::tuple{false, true}, std::tuple{true, true},
                                              std::tuple{false, false}));
    EXPECT_EQ(lost.Count(), 1);
}

TEST_F(LevelEnd, RegisteredObjectsGoAtTheStopOrTheUnsetup) {
    LoadGame(R"({"components": [{"class": "GameplayRegisteredObjectManager"}]})");
    StartLevel();
    const auto spark = Add<GameplayRegisteredObject>();
    const auto rubble = Add<GameplayRegisteredObject>(R"("ShouldBeDestroyedOnStop": false)");
    const auto changed = Add<GameplayRegisteredObject>();
    // The flag changes after registration, yet the object must still leave the stop set when
    // destroyed; otherwise it would stand there beside spark.
    changed->ShouldBeDestroyedOnStop = false;
    engine::DestroyImmediate(changed->GetSceneObject());
    EXPECT_THAT(GameplayRegisteredObjectManager::Instance()->StopUnregisterObjectHashSet, ElementsAre(spark));

    Manager().GameWon();
    Step();
    EXPECT_FALSE(spark);
    EXPECT_TRUE(rubble);
    // Winning removes spark after a step; rubble outlives the stop and goes when the result is
    // left.
    LeaveResult();
    EXPECT_FALSE(rubble);
}

}  // namespace
}  // namespace test
