/*
 * Plays whole races in the mode's own scene, from placing the racers through falls and returns to
 * the win or loss at the goal. Team 0 is the player and higher teams are steered by a brain
 * component; the level owns platforms, bridges and goal, and the manager moves between menu, setup
 * and play. Racers are destroyed when they fall and created again later, so tests look them up by
 * team each time instead of holding on to an old reference.
 */
#include "modes/paunchrally/paunchrally_camera_controller.h"
#include "modes/paunchrally/paunchrally_character_view_controller.h"
#include "modes/paunchrally/paunchrally_platform.h"
#include "support/paunchrally_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// The race's own scene, in which a test may put any racer on the goal.
class Races : public PaunchRallyTest {
protected:
    /// Puts a racer on the goal's trigger.
    static void Arrive(const Ref<PaunchRallyCharacterController>& racer) {
        // Moving the body rather than the transform lets the physics step find the racer inside
        // the trigger.
        racer->MyRigidbody->SetPosition(Level().Goal->GetTransform().Position() + Vector3{0, 0.5f, 0});
    }
};

TEST_F(Races, TheRacersStandAtTheirSpawnPointsWithTheirTeams) {
    Race();
    const auto& spawns = Level().PlayerSpawnPoints;
    ASSERT_EQ(spawns.size(), 3u);
    for (int team = 0; team < 3; ++team) {
        const auto racer = RacerOf(team);
        ASSERT_TRUE(racer) << team;
        EXPECT_THAT(racer->GetTransform().Position(), IsNear(spawns[team]->Position(), 0.05f));
        EXPECT_EQ(racer->GetTransform().Parent(), &Level().GetTransform());
        // Only the teams above 0 have a brain; its absence is what marks out the player.
        EXPECT_EQ(static_cast<bool>(racer->GetComponent<PaunchRallyAiController>()), team > 0);
    }
    EXPECT_EQ(Player(), RacerOf(0));
    EXPECT_EQ(RacerOf(2)->GetComponent<PaunchRallyAiController>()->CurrentLevel, Controller().LevelInstance());
    EXPECT_EQ(Get<PaunchRallyCameraController>("/CameraRig")->Target, &Player()->GetTransform());
}

TEST_F(Races, TheLookOfTheRacersGoesRoundWithTheLevel) {
    // The look is the level modulo the count: 7 % 3 = 1 and 7 % 1 = 0. A count of 0 cannot be
    // divided by, and level 1 then gives index 1.
    const std::tuple<int, int, int> cases[] = {{3, 7, 1}, {1, 7, 0}, {0, 1, 1}};
    for (const auto& [count, level, look] : cases) {
        // The count has to be set before the race is set up, because the index is worked out then.
        Controller().InflationVariationCount = count;
        Race(level);
        EXPECT_EQ(*PaunchRallyCharacterViewController::InflationEffectIndex, look) << count << " " << level;
        // Every racer has one look, whatever the index.
        EXPECT_TRUE(Player()->ViewController->InflationEffect);
        Manager().GoToMenu();
    }
}

TEST_F(Races, TheJoystickSteersInTheCamerasFrameAndFatZoomsOut) {
    Race();
    Get<JoystickController>("/Hud/Joystick/Base/Knob")->DeltaOffset = {-1, 0};
    Step();
    const auto rig = Get<PaunchRallyCameraController>("/CameraRig");
    // The offset is counted against the steering: −1 in x drives towards the right of the camera's
    // follow root.
    EXPECT_THAT(Player()->TargetDirection(), IsNear(rig->CameraFollowRoot->Right()));
    Player()->ChangeFat(0.4f);
    // The zoom factor takes the new fat at once, without a step in between; the easing happens in
    // the current zoom.
    EXPECT_FLOAT_EQ(rig->ZoomFactor(), 0.4f);
}

TEST_F(Races, WhoeverReachesTheGoalFirstDecidesAndStandsFacingBack) {
    Race();
    Arrive(Player());
    ASSERT_TRUE(StepUntil([] { return Manager().IsGameWon(); }, 10));
    const auto& goal = Level().Goal->GetTransform();
    // The winner is turned to face against the goal's forward direction, and its steering is
    // cleared so that it stays there.
    EXPECT_THAT(Player()->GetTransform().Forward(), IsNear(-goal.Forward()));
    EXPECT_EQ(Player()->TargetDirection(), Vector3::Zero);
    Manager().GoToMenu();

    Race();
    Arrive(RacerOf(2));
    ASSERT_TRUE(StepUntil([] { return Manager().IsGameLost(); }, 10));
    // When a rival wins, the camera leaves the player and follows the rival.
    EXPECT_EQ(Get<PaunchRallyCameraController>("/CameraRig")->Target, &RacerOf(2)->GetTransform());
}

TEST_F(Races, AFallenRacerComesBackTwoSecondsLaterAsNewAtItsSpawnPoint) {
    Race();
    const auto fallen = RacerOf(2);
    fallen->ChangeFat(0.3f);
    fallen->FallOver({1, 0, 0});
    StepSeconds(1.9f);
    // The racer is still missing after 1.9 s and is back after 2.1 s, which brackets the
    // two-second delay.
    EXPECT_FALSE(RacerOf(2));
    StepSeconds(0.2f);
    const auto back = RacerOf(2);
    ASSERT_TRUE(back);
    // The suffix shows a new instance of the rival's template, so its fat and its platform index
    // start from 0 again.
    EXPECT_EQ(back->GetSceneObject().Name(), "RivalGreen(Clone)");
    EXPECT_EQ(back->CurrentFatAmount(), 0);
    EXPECT_EQ(back->GetComponent<PaunchRallyAiController>()->CurrentPlatformIndex(), 0);
    EXPECT_THAT(back->GetTransform().Position(), IsNear(Level().PlayerSpawnPoints[2]->Position(), 0.1f));

    Player()->FallOver({});
    Step();
    EXPECT_FALSE(Player());
    StepSeconds(2.1f);
    EXPECT_TRUE(Player());
    // The old player object is gone, so the camera must be pointed at the new one.
    EXPECT_EQ(Get<PaunchRallyCameraController>("/CameraRig")->Target, &Player()->GetTransform());
}

TEST_F(Races, LeavingTheRaceForgetsTheRacersThatWereToComeBack) {
    Race();
    RacerOf(1)->FallOver({});
    Manager().GoToMenu();
    // The wait is longer than the two-second return, so a return still pending would have produced
    // a racer by now.
    StepSeconds(2.5f);
    EXPECT_THAT(FindAll<PaunchRallyCharacterController>(), IsEmpty());
}

TEST_F(Races, ALevelSetUpBehindTheMenuIsNotBuiltTwice) {
    Race();
    Arrive(RacerOf(1));
    ASSERT_TRUE(StepUntil([] { return Manager().IsGameLost(); }, 10));
    // With this flag the menu builds the level as a backdrop but puts no racers in it. The setup
    // that follows must reuse that level and add the three racers.
    Manager().ShouldSetupGameplayInMenu = true;
    Manager().GoToMenu();
    ASSERT_EQ(FindAll<PaunchRallyLevel>().size(), 1u);
    EXPECT_THAT(FindAll<PaunchRallyCharacterController>(), IsEmpty());
    Manager().GoToSetup();
    Step();
    EXPECT_EQ(FindAll<PaunchRallyLevel>().size(), 1u);
    EXPECT_EQ(FindAll<PaunchRallyCharacterController>().size(), 3u);
}

TEST_F(Races, ARivalAloneGathersPunchesThroughAndReachesTheGoal) {
    Race();
    // One rival is removed and the player gets no input, so nobody can knock the other over or
    // reach the goal first.
    DestroyImmediate(RacerOf(1)->GetSceneObject());
    const auto rival = RacerOf(2);
    std::vector<int> platforms;
    float fatBeforePunch = 0;
    const auto& firstBridge = Level().Platforms[0]->Bridges[2];
    const float requiredFat = firstBridge->Walls[0]->RequiredFat;
    ASSERT_TRUE(StepUntil(
        [&] {
            // If the rival falls, its reference turns false. Ending the wait here keeps the lines
            // below from using it, and the check for a lost game then fails.
            if (!rival) return true;
            const int platform = rival->GetComponent<PaunchRallyAiController>()->CurrentPlatformIndex();
            if (platforms.empty() || platforms.back() != platform) platforms.push_back(platform);
            // The amount is updated only while the first wall is intact, so what remains is the
            // last value before the punch spent it.
            if (firstBridge->FirstObstacle() && !firstBridge->FirstObstacle()->IsDone()) {
                fatBeforePunch = rival->CurrentFatAmount();
            }
            return Manager().IsGameLost();
        },
        60 * 90));
    EXPECT_TRUE(Manager().IsGameLost());
    // A platform is noted only when it changes, so this list also rules out any step back to an
    // earlier one.
    EXPECT_THAT(platforms, ElementsAre(0, 1, 2, 3));
    EXPECT_GT(fatBeforePunch, requiredFat);
}

TEST_F(Races, ARivalGoesForTheWallOnlyWithMoreFatThanItNeeds) {
    Get("/Hud/Tutorial")->SetActive(false);
    for (const float extra : {0.0f, 0.05f}) {
        Manager().GoToSetup();
        const auto rival = RacerOf(1);
        const auto wall = Level().Platforms[0]->Bridges[1]->Walls[0];
        rival->ChangeFat(wall->RequiredFat + extra);
        Step();
        const auto brain = rival->GetComponent<PaunchRallyAiController>();
        // With exactly the needed fat the rival still looks for a pickup; 0.05 more and it has
        // none as its target. The wall itself would already yield to the exact amount.
        EXPECT_EQ(static_cast<bool>(brain->CurrentTargetPickup()), extra == 0);
        EXPECT_EQ(brain->TargetObstacle(), wall);
        Manager().GoToMenu();
    }
}

TEST_F(Races, ARivalWithoutABridgeStandsStill) {
    Get("/Hud/Tutorial")->SetActive(false);
    Manager().GoToSetup();
    const auto rival = RacerOf(2);
    // No bridge belongs to team 5, so the brain finds no way on and must leave both steering and
    // path empty.
    rival->Team = 5;
    StepSeconds(0.5f);
    EXPECT_EQ(rival->TargetDirection(), Vector3::Zero);
    EXPECT_THAT(rival->GetComponent<PaunchRallyAiController>()->CurrentPath().Corners(), IsEmpty());
}

}  // namespace
}  // namespace test
