/*
 * Drives single racers over a bare floor and checks how they steer, slow down, stop at edges and
 * knock each other over. Steering is set as a direction that stays in force, and the physics then
 * moves the body over the following steps. Fat links most of the rules: it lowers the top speed
 * and decides who falls in a collision. A racer that falls is destroyed while its look stays
 * behind for a time, so the tests watch references turn false.
 */
#include "modes/paunchrally/paunchrally_ai_controller.h"
#include "modes/paunchrally/paunchrally_character_view_controller.h"
#include "modes/paunchrally/paunchrally_platform.h"
#include "publishing/china/main_player_mark.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A wide floor with a narrow bridge of team 1 beyond its far edge, at z = 10. Fallen racers fall through others,
/// as in the race.
class Racers : public SceneTest {
protected:
    Racers() {
        // The floor ends at z = 10, where the deck begins; it is 1.6 wide and reaches z = 16. A
        // racer at x = 0 meets the bridge, and one at x = 5 meets the open edge.
        Load(R"({"name": "Physics", "components": [{"class": "PhysicsSettings",
                 "IgnoredLayers": [{"Layers": ["Debris"], "Ignore": ["Player"]}]}]},
                {"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0], "scale": [20, 1, 20],
                 "components": [{"class": "BoxCollider", "Friction": 0}]},
                {"name": "Bridge", "position": [0, 0, 10],
                 "components": [{"class": "PaunchRallyBridge", "Start": "./Start", "End": "./End", "WallCount": 0}],
                 "children": [{"name": "Start"}, {"name": "End", "position": [0, 0, 6]},
                              {"name": "Deck", "layer": "Ground", "position": [0, -0.5, 3], "scale": [1.6, 1, 6],
                               "components": [{"class": "BoxCollider", "Friction": 0}]}]})");
        Get<PaunchRallyBridge>("/Bridge")->SetTeam(1);
    }

    Ref<PaunchRallyCharacterController> Spawn(Vector3 at, int team = 0) {
        const auto racer =
            Instantiate(Get<PaunchRallyCharacterController>("@paunchrally/racer"), at, Quaternion::Identity);
        racer->Team = team;
        return racer;
    }

    // Leaves out the height, so that falling or settling on the floor does not count as movement.
    static Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
};

TEST_F(Racers, SteeringTakesTheLengthAsStrengthUpToOne) {
    const auto racer = Spawn({0, 0.5f, 0});
    // An input as short as 0.04 is treated as none, while 0.5 keeps its length and gives half
    // strength.
    const std::pair<Vector3, Vector3> cases[] = {
        {{0.04f, 0, 0}, {}}, {{0, 0, 0.5f}, {0, 0, 0.5f}}, {{1, 0, 0}, {1, 0, 0}}};
    for (const auto& [input, steering] : cases) {
        racer->SetTargetDirection(input);
        EXPECT_THAT(racer->TargetDirection(), IsNear(steering)) << input.Length();
    }
}

TEST_F(Racers, FatLowersTheTopSpeed) {
    // The share falls by 0.7 for each unit of fat and stops at 0.3: fat 0.5 gives 1 − 0.35 = 0.65,
    // and 3 gives no less than 1 does.
    const std::pair<float, float> cases[] = {{0, 1}, {0.5f, 0.65f}, {1, 0.3f}, {3, 0.3f}};
    for (const auto& [fat, share] : cases) {
        // Starting in a corner and running diagonally leaves enough floor to reach top speed
        // before an edge.
        const auto racer = Spawn({-8, 0.5f, -8});
        racer->ChangeFat(fat);
        racer->SetTargetDirection(Vector3{1, 0, 1}.Normalized());
        StepSeconds(1.5f);
        EXPECT_NEAR(Flat(racer->MyRigidbody->Velocity()).Length(), racer->MaxMovementSpeed * share, 0.05f) << fat;
        EXPECT_THAT(racer->GetTransform().Forward(), IsNear(Vector3{1, 0, 1}.Normalized(), 0.01f));
        DestroyImmediate(racer->GetSceneObject());
    }
}

TEST_F(Racers, WithoutInputTheSidewaysMotionDiesAwayByTheDrag) {
    const auto racer = Spawn({0, 0.5f, 0});
    Step();
    racer->MyRigidbody->SetVelocity({4, 0, 0});
    TheWorld().Step(0.02);
    // The drag is an exponential decay over the step's length, so two short steps slow the racer
    // as much as one long one.
    EXPECT_NEAR(racer->MyRigidbody->Velocity().x, 4 * std::exp(-0.02f * racer->Drag), 0.01f);
}

TEST_F(Racers, TheyStopAtEdgesAndAtOtherTeamsBridgesButCrossTheirOwn) {
    const auto player = Spawn({5, 0.5f, 7});
    const auto rival = Spawn({0, 0.5f, 7}, 1);
    player->SetTargetDirection({0, 0, 1});
    rival->SetTargetDirection({0, 0, 1});
    StepSeconds(3);
    // The edge is at z = 10, and the racer is held just before it even though its steering still
    // points outwards.
    EXPECT_NEAR(player->GetTransform().Position().z, 9.9f, 0.15f);
    EXPECT_GT(rival->GetTransform().Position().z, 14);

    // This racer has the rival's starting place but team 0, so the bridge's team alone makes the
    // difference.
    const auto barred = Spawn({0, 0.5f, 7});
    barred->SetTargetDirection({0, 0, 1});
    StepSeconds(3);
    EXPECT_LT(barred->GetTransform().Position().z, 10.1f);
    EXPECT_THAT(Flat(barred->MyRigidbody->Velocity()), IsNear({}));
}

TEST_F(Racers, TheThinnerOfTwoFallsOverAndEqualsBounce) {
    const auto fat = Spawn({-1, 0.5f, 0});
    const auto thin = Spawn({1, 0.5f, 0});
    fat->ChangeFat(0.3f);
    thin->ChangeFat(0.1f);
    // The look is fetched before the collision, because the racer that holds it is destroyed on
    // falling.
    const Ref<SceneObject> view = thin->ViewController->GetSceneObject();
    fat->SetTargetDirection({1, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return !thin; }, 120));
    EXPECT_TRUE(fat);
    // Knocking another racer over costs the winner no fat.
    EXPECT_FLOAT_EQ(fat->CurrentFatAmount(), 0.3f);
    // The fallen look stays behind for two seconds.
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->GetTransform().Parent());
    StepSeconds(2.1f);
    EXPECT_FALSE(view);

    const auto other = Spawn({3, 0.5f, 0});
    // Both now have 0.3, and with neither thinner the collision must leave both standing.
    other->ChangeFat(0.3f);
    fat->SetTargetDirection({1, 0, 0});
    StepSeconds(1);
    EXPECT_TRUE(fat && other);
}

TEST_F(Racers, AStunnedRacerIsNotKnockedOver) {
    const auto fat = Spawn({-1, 0.5f, 0});
    const auto thin = Spawn({1, 0.5f, 0});
    fat->ChangeFat(0.5f);
    // A zero push with a stun of 5 s changes nothing but the stun, which outlasts the one second
    // of the collision. Without it, 0 against 0.5 would make this racer fall.
    thin->Knockback({}, 5);
    fat->SetTargetDirection({1, 0, 0});
    StepSeconds(1);
    EXPECT_TRUE(thin);
}

TEST_F(Racers, FatNeverGoesBelowZeroAndEveryChangeIsTold) {
    const auto racer = Spawn({0, 0.5f, 0});
    std::vector<float> told;
    racer->OnFatAmountChange.Add(Listener<float>([&](float fat) { told.push_back(fat); }));
    racer->ChangeFat(0.3f);
    EXPECT_TRUE(racer->ChangeFat(-5));
    // Listeners hear the new amount, not the change: −5 is cut off at 0, and 0 is what they are
    // told.
    EXPECT_THAT(told, ElementsAre(0.3f, 0));
    EXPECT_EQ(racer->CurrentFatAmount(), 0);
}

TEST_F(Racers, OnlyTheRacerWithoutABrainIsMarkedAsThePlayer) {
    const auto player = Spawn({0, 0.5f, 0});
    EXPECT_EQ(player->GetComponent<MainPlayerMark>()->charactorController, player);
    const auto rival = Instantiate(Get<PaunchRallyCharacterController>("@paunchrally/rival_pink"));
    // Switching the brain off does not turn the rival into the player: it still carries no mark.
    rival->GetComponent<PaunchRallyAiController>()->SetEnabled(false);
    EXPECT_FALSE(rival->GetComponent<MainPlayerMark>());
}

TEST_F(Racers, TheTestFallPushesOnlyTheRagdollUpwards) {
    const auto racer = Spawn({0, 0.5f, 0});
    const auto model = racer->Ragdoll->RagdollRootObject->GetComponent<Rigidbody>();
    racer->FallOverTest();
    // The push is an impulse, so the speed is 200 divided by the mass, straight up. It is read
    // before any step, so gravity has not yet changed it.
    EXPECT_THAT(model->Velocity(), IsNear({0, 200 / model->Mass(), 0}));
}

}  // namespace
}  // namespace test
