/*
 * Fires the cannon at rings of glass and checks how balls travel and expire, what they do to
 * glasses in their line, and what the vibration and score bridges make of it. The shared scene has
 * neither bridge, so a test that needs one adds it between LoadRings and StartLevel. Tests advance
 * the game themselves with the step calls. Winning does not need a hit: tests about the bridges
 * move the glasses out of the volume by hand.
 */
#include "core/progression/score_manager.h"
#include "engine/device/haptics.h"
#include "modes/shardvolley/shardvolley_bridges.h"
#include "shardvolley_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::Vector3;
/// The turntable and its cannon, to which a test may add the score bridge.
class CannonAndBalls : public ShardVolleyTest {
protected:
    /// Reports glass points at (3, 8).
    void AddScoreBridge() {
        // The "." refers to the bridge's own object, so its position supplies the two coordinates.
        Load(R"({"name": "Bridge", "position": [3, 8, 0],
            "components": [{"class": "ScoreBridgeShardVolley", "ScreenCenterPositionReferenceTransform": "."}]})");
    }
};

// Keeps the order of the requests, which lets a test tell the shot's pulse from the one for the
// hit.
std::vector<HapticKind> Felt() {
    std::vector<HapticKind> kinds;
    for (const auto& request : engine::Haptics::Recorded()) kinds.push_back(request.Kind);
    return kinds;
}

TEST_F(CannonAndBalls, FiresByItselfOnItsRhythmUntilTheLevelStops) {
    // At angle 0 the lone glass stands at x = 2.4, beside the line of fire at x = 0, so the shots
    // pass it and do not end the level.
    LoadRings(R"({"Radius": 2.4, "GlassCount": 1, "AngleOffset": 0})");
    Cannon().Autofire = true;
    StartLevel();
    StepSeconds(5);
    EXPECT_EQ(Cannon().UsedBallCountThisLevel, 3);
    Cannon().Stop();
    StepSeconds(3);
    EXPECT_EQ(Cannon().UsedBallCountThisLevel, 3);
    EXPECT_TRUE(Cannon().BallInstances.empty());
}

TEST_F(CannonAndBalls, BallsKeepTheirLineAndSlowDownUntilTheirTimeIsUp) {
    LoadRings(R"({"Radius": 2.4, "GlassCount": 1, "AngleOffset": 0})");
    // The limit is set on the template before the shot, because the fired ball is made from it.
    Get<ShardVolleyBall>("@shardvolley/ball")->TimeToDespawn = 3;
    StartLevel();
    Cannon().Fire();
    const auto ball = Cannon().CurrentBall;
    Heard<> removed(ball->OnGameplayDestroyEvent);
    EXPECT_THAT(ball->MyRigidbody->Velocity(), IsNear({0, 0, -50}));
    StepSeconds(1);
    EXPECT_NEAR(ball->Velocity.z, -45, 0.2f);
    EXPECT_THAT(ball->MyRigidbody->Velocity(), IsNear({0, 0, ball->Velocity.z}));
    StepSeconds(1.9f);
    // The ball loses about 5 units of speed per second: 50 - 5 x 2.9 = 35.5.
    EXPECT_NEAR(ball->Velocity.z, -35.5f, 0.3f);
    StepSeconds(0.2f);
    // The time is now 3.1 seconds, past the limit of 3, so the reference reads as empty. Running
    // out of time does raise the destroy event, unlike the teardown tested further down.
    EXPECT_FALSE(ball);
    EXPECT_EQ(removed.Count(), 1);
    EXPECT_TRUE(Cannon().BallInstances.empty());
}

TEST_F(CannonAndBalls, ABallKnocksTheGlassesInItsLineTowardsTheCamera) {
    // Two glasses in the line of fire, one beside it.
    LoadRings(R"({"Radius": 1.5, "GlassCount": 4, "AngleOffset": 90})");
    Add<ShardVolleyVibrationBridge>();
    StartLevel();
    Heard<> firstContacts(Cannon().OnBallCollidedFirstGlassEvent);
    Heard<Vector3> hits(Glass(0).OnCollideWithBall);
    Cannon().Fire();
    // At nearly 50 units per second the ball covers almost 20 units, enough to pass both glasses
    // from z = 8.
    StepSeconds(0.4f);

    EXPECT_EQ(firstContacts.Count(), 1);
    // The shot gives the medium pulse. Two glasses are struck, but the first-contact event comes
    // once per ball, hence a single light pulse.
    EXPECT_THAT(Felt(), ElementsAre(HapticKind::MediumImpact, HapticKind::LightImpact));
    ASSERT_EQ(hits.Count(), 1);
    // Contact is on the side facing the cannon, a little in front of the glass's centre at z =
    // 1.5.
    EXPECT_NEAR(hits.Values()[0].z, 1.75f, 0.3f);
    for (const int knocked : {0, 2}) {
        const ShardVolleyGlass& glass = Glass(knocked);
        EXPECT_FALSE(glass.GetComponent<engine::Collider>()->IsEnabled());
        EXPECT_FALSE(glass.MyRigidbody->UseGravity());
        // The glass flies towards positive z, against the ball's direction, because the camera
        // stands there at z = 15.
        EXPECT_GT(glass.MyRigidbody->Velocity().z, 5) << knocked;
        EXPECT_GT(glass.MyRigidbody->Velocity().y, 0) << knocked;
    }
    EXPECT_TRUE(Glass(1).GetComponent<engine::Collider>()->IsEnabled());
    ASSERT_TRUE(StepUntil([] { return Glasses().DebugCountInside == 2; }, 60));
    EXPECT_FALSE(Glass(0).HasParent);

    // Out of sight, and detached by the check, they go back to the pool.
    ASSERT_TRUE(StepUntil([] { return Glasses().GlassInstances.size() == 2; }, 120));
    EXPECT_TRUE(Glass(0).GetComponent<engine::Collider>()->IsEnabled());
}

TEST_F(CannonAndBalls, AGlassThatLeavesTheScreenBeforeTheCheckStaysListed) {
    // A delay of 100 seconds keeps the check from running again during the test, so nothing
    // detaches the glass.
    LoadRings(R"({"Radius": 2, "GlassCount": 2})", R"("DelayBetweenChecks": 100)");
    StartLevel();
    const auto glass = Glasses().GlassInstances[0];
    glass->MyRigidbody->SetUseGravity(false);
    // Half a second at this speed carries the glass 100 units, far behind the camera.
    glass->MyRigidbody->SetVelocity({0, 0, 200});
    StepSeconds(0.5f);
    EXPECT_TRUE(glass->IsActiveAndEnabled());
    EXPECT_EQ(Glasses().GlassInstances.size(), 2u);
    EXPECT_FALSE(Glasses().IsPositionInCheckVolume(glass->MyRigidbody->Position()));
}

TEST_F(CannonAndBalls, UnsetupClearsTheBallsInFlightQuietly) {
    LoadRings(R"({"Radius": 2.4, "GlassCount": 1, "AngleOffset": 0})");
    StartLevel();
    Cannon().Fire();
    const auto ball = Cannon().CurrentBall;
    Heard<> removed(ball->OnGameplayDestroyEvent);
    Manager().GoToMenu();
    Step();
    EXPECT_FALSE(ball);
    EXPECT_FALSE(Cannon().CurrentBall);
    // Balls cleared by leaving the level go without the event that an expired ball raises.
    EXPECT_EQ(removed.Count(), 0);
    EXPECT_TRUE(Glasses().GlassInstances.empty());
}

TEST_F(CannonAndBalls, FiresForTheSceneOnlyInPlay) {
    LoadRings(R"({"Radius": 2.4, "GlassCount": 1, "AngleOffset": 0})");
    Step();
    Cannon().FireInGameplay();
    EXPECT_EQ(Cannon().UsedBallCountThisLevel, 0);
    StartLevel();
    // Autofire is off in this scene, so waiting in play must not use up a ball.
    StepSeconds(3);
    EXPECT_EQ(Cannon().UsedBallCountThisLevel, 0);
    Cannon().FireInGameplay();
    EXPECT_EQ(Cannon().UsedBallCountThisLevel, 1);
}

TEST_F(CannonAndBalls, HapticsFollowTheirFlags) {
    LoadRings(R"({"Radius": 2.4, "GlassCount": 1, "AngleOffset": 0})");
    Add<ShardVolleyVibrationBridge>(R"("VibrateOnBallFired": false)");
    StartLevel();
    Cannon().Fire();
    TakeOut(Glass(0));
    ASSERT_TRUE(StepUntil([] { return Manager().IsGameWon(); }, 20));
    EXPECT_THAT(Felt(), ElementsAre(HapticKind::Success));
}

TEST_F(CannonAndBalls, TheWinBonusShrinksWithEveryBallBeyondPar) {
    // Balls used and expected bonus, with a par of 1. Each ball beyond par costs 5 of the 20
    // points, so 3 balls leave 20 - 2 x 5 = 10, and the bonus stops at 0 from 5 balls on.
    const std::pair<int, int> cases[] = {{1, 20}, {3, 10}, {5, 0}, {6, 0}};
    for (const auto& [balls, bonus] : cases) {
        LoadRings(R"({"Radius": 2, "GlassCount": 4})", {}, 1);
        AddScoreBridge();
        StartLevel();
        Heard<int, engine::Vector2> added(ScoreManager::Instance()->OnScoreAddedAtPosition);
        Cannon().UsedBallCountThisLevel = balls;
        // Lets a check count the four glasses inside before they are taken out, so that they are
        // reported together.
        StepSeconds(0.3f);
        for (int i = 0; i < 4; ++i) TakeOut(Glass(i));
        ASSERT_TRUE(StepUntil([] { return Manager().IsGameWon(); }, 20));
        // One report covers the four glasses; the bonus reaches the totals without a report of its
        // own here.
        EXPECT_THAT(added.Values(), ElementsAre(std::tuple(4, engine::Vector2(3, 8))));
        EXPECT_EQ(ScoreManager::Instance()->CurrentScore, 4 + bonus) << balls << " balls";
        EXPECT_EQ(ScoreManager::Instance()->DisplayScore, 4 + bonus);
        Restart();
    }
}

TEST_F(CannonAndBalls, WithoutScoringOnlyTheBonusCounts) {
    LoadRings(R"({"Radius": 2, "GlassCount": 2})");
    AddScoreBridge();
    StartLevel();
    ScoreManager::Instance()->IsScoringAllowed = false;
    StepSeconds(0.3f);
    TakeOut(Glass(0));
    TakeOut(Glass(1));
    ASSERT_TRUE(StepUntil([] { return Manager().IsGameWon(); }, 20));
    // The two glasses earn nothing, yet the bonus is paid. No ball was used, which is below par,
    // and the bonus still is 20 and not more.
    EXPECT_EQ(ScoreManager::Instance()->CurrentScore, 20);
}

}  // namespace
}  // namespace test
