/*
 * Tries the parts of a race platform one by one: bridges with walls that cost fat, spawners that
 * share pickups out among teams, and pickups that fly to racers. The fixture lays a frictionless
 * floor, and its helpers place racers, walls and spawners on it. Walls and pickups both act in two
 * stages, first the contact that settles the outcome, then a delayed removal, so many tests check
 * the state right after contact and again a fraction of a second later.
 */
#include "engine/audio/audio_source.h"
#include "engine/device/haptics.h"
#include "engine/render/mesh_renderer.h"
#include "modes/paunchrally/paunchrally_ai_controller.h"
#include "modes/paunchrally/paunchrally_pickups.h"
#include "modes/paunchrally/paunchrally_platform.h"
#include "publishing/china/game_data_manager.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A floor, fallen racers passing through others as in the race.
class Platforms : public SceneTest {
protected:
    Platforms() {
        // The floor is 1 thick and centred at −0.5, so its top lies at y = 0 and racers can be
        // spawned at y = 0.5. Debris ignores players and pickups, which keeps fallen bodies out of
        // the way.
        Load(R"({"name": "Physics", "components": [{"class": "PhysicsSettings",
                 "IgnoredLayers": [{"Layers": ["Debris"], "Ignore": ["Player", "Pickup"]}]}]},
                {"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0], "scale": [30, 1, 30],
                 "components": [{"class": "BoxCollider", "Friction": 0}]})");
    }

    Ref<PaunchRallyCharacterController> Spawn(Vector3 at, float fat = 0, int team = 0) {
        const auto racer =
            Instantiate(Get<PaunchRallyCharacterController>("@paunchrally/racer"), at, Quaternion::Identity);
        racer->Team = team;
        // The change is added to the starting amount of 0, so fat is also the amount the racer
        // ends up with.
        racer->ChangeFat(fat);
        return racer;
    }

    /// A wall of the race's own kind at z = 3, needing so much fat.
    Ref<PaunchRallyWall> Wall(float requiredFat, int team = 0) {
        const auto wall =
            Instantiate(Get<PaunchRallyWall>("@paunchrally/wall"), Vector3{0, 0, 3}, Quaternion::Identity);
        wall->RequiredFat = requiredFat;
        wall->Setup(0, team);
        return wall;
    }

    /// A spawner of regular pickups of no team and of team −1 specials, over the area (0, 0, 10, 10).
    Ref<PaunchRallyGridSpawner> Spawner(float specialChance, int perSide = 2) {
        // Team 7 is outside the teams that the tests share out, so a pickup that still has it was
        // left as its template made it.
        WriteContent("test/plain.json",
                     R"({"name": "Plain", "components": [{"class": "PaunchRallyFatPickup", "Team": 7}]})");
        WriteContent("test/special.json",
                     R"({"name": "Special", "components": [{"class": "PaunchRallyFatPickup", "Team": -1}]})");
        return Load(Format(R"({{"name": "Spawner", "components": [{{"class": "PaunchRallyGridSpawner",
            "PerWidth": {0}, "PerHeight": {0}, "PickupPrefab": "@test/plain", "SpecialPickupPrefab": "@test/special",
            "SpecialPickupChance": {1}}}]}})",
                           perSide, specialChance))
            ->GetComponent<PaunchRallyGridSpawner>();
    }
};

TEST_F(Platforms, ABridgeSpreadsItsWallsEvenlyAndShowsItsTeam) {
    const auto bridge = Load(R"({"name": "Bridge", "components": [{"class": "PaunchRallyBridge", "Start": "./Start",
        "End": "./End", "WallPrefab": "@paunchrally/wall", "WallCount": 3, "TeamObjects": ["./A", "./B", "./C"]}],
        "children": [{"name": "Start"}, {"name": "End", "position": [0, 0, 8]}, {"name": "A"}, {"name": "B"},
                     {"name": "C"}]})")
                            ->GetComponent<PaunchRallyBridge>();
    bridge->SetTeam(2);
    ASSERT_EQ(bridge->Walls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Three walls cut the 8 units into four equal gaps, 8 / (3 + 1) = 2, so they stand at z =
        // 2, 4 and 6 and both ends stay free.
        EXPECT_THAT(bridge->Walls[i]->GetTransform().Position(), IsNear({0, 0, 2.0f * (i + 1)}));
        EXPECT_EQ(bridge->Walls[i]->WallInRow, i);
        EXPECT_EQ(bridge->Walls[i]->Team, 2);
    }
    const auto brick = bridge->Walls[1]->ExplosionEffect->BodyObjects[0];
    // The bricks that fly apart must wear the team's material too, not just the intact wall.
    EXPECT_EQ(brick->GetComponent<MeshRenderer>()->SharedMaterial(), bridge->Walls[1]->TeamMaterials[2]);
    EXPECT_FALSE(Get("/Bridge/A")->IsActiveSelf());
    EXPECT_TRUE(Get("/Bridge/C")->IsActiveSelf());
    EXPECT_EQ(bridge->RestrictedToTeam(), 2);

    Destroy(bridge->Walls[0]);
    Step();
    // The first obstacle is the first wall still standing, so a destroyed one must drop out for
    // the next to take its place.
    EXPECT_EQ(bridge->FirstObstacle(), bridge->Walls[1]);
}

TEST_F(Platforms, EnoughFatPunchesThroughAndSpendsWhatTheWallNeeds) {
    const auto wall = Wall(0.3f);
    // Fat exactly equal to the need is enough to punch through, and 0.3 − 0.3 leaves nothing.
    const auto racer = Spawn({0, 0.5f, 0}, 0.3f);
    racer->SetTargetDirection({0, 0, 1});
    ASSERT_TRUE(StepUntil([&] { return wall->IsDone(); }, 120));
    EXPECT_EQ(racer->CurrentFatAmount(), 0);
    // The brick is taken now, while the wall can still be asked for it; it outlives the wall and
    // is examined afterwards.
    const auto brick = wall->ExplosionEffect->BodyObjects[0];
    StepSeconds(0.3f);
    EXPECT_TRUE(wall);
    // The wall is done at the strike but breaks only later: it still exists after 0.3 s and is
    // gone after 0.45 s.
    StepSeconds(0.15f);
    EXPECT_FALSE(wall);
    // Breaking hands the brick over to physics and takes away the box that blocked the way, which
    // is why the racer gets past z = 3.5.
    EXPECT_FALSE(brick->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(brick->GetTransform().Parent()->GetComponent<BoxCollider>());
    StepSeconds(1);
    EXPECT_GT(racer->GetTransform().Position().z, 3.5f);
}

TEST_F(Platforms, TooLittleFatBouncesOffAndCostsAll) {
    const auto wall = Wall(0.5f);
    const auto racer = Spawn({0, 0.5f, 0}, 0.2f);
    racer->SetTargetDirection({0, 0, 1});
    ASSERT_TRUE(StepUntil([&] { return racer->StunlockTime() > 0; }, 120));
    // The stun lasts 0.5 s, and the tolerance allows for one physics step of 0.02 s having already
    // been counted off.
    EXPECT_NEAR(racer->StunlockTime(), 0.5f, 0.021f);
    // A failed punch costs the whole 0.2, even though the wall needed 0.5 and stays up.
    EXPECT_EQ(racer->CurrentFatAmount(), 0);
    EXPECT_LT(racer->MyRigidbody->Velocity().z, 0);
    EXPECT_FALSE(wall->IsDone());
    EXPECT_EQ(wall->SfxSource->Clip(), wall->ClipFail);
}

TEST_F(Platforms, APunchedWallHearsNoMoreAndBreaksWhereItWasStruckIfThePuncherFell) {
    const auto wall = Wall(0.2f);
    const auto racer = Spawn({0, 0.5f, 0}, 0.4f);
    racer->SetTargetDirection({0, 0, 1});
    ASSERT_TRUE(StepUntil([&] { return wall->IsDone(); }, 120));
    // This racer reaches the wall between strike and break. With 0.1 against a need of 0.2 it
    // would lose everything if the wall still reacted.
    const auto second = Spawn({-1.2f, 0.5f, 2}, 0.1f);
    second->SetTargetDirection({0, 0, 1});
    Step(6);
    EXPECT_FLOAT_EQ(second->CurrentFatAmount(), 0.1f);
    // The puncher vanishes before the break is due, so the wall has to finish without it.
    Destroy(racer->GetSceneObject());
    StepSeconds(0.5f);
    EXPECT_FALSE(wall);
}

TEST_F(Platforms, TheBreakSoundRisesAlongTheRow) {
    const auto wall = Wall(0.2f);
    wall->PitchRange = {1, 2};
    // The pitch runs evenly from the first place to the last: place 3 of 5 gives 1 + 3/4 = 1.75.
    // Places past the end stay at 2, and a count of 1, which would leave no steps to divide by,
    // gives the lowest pitch.
    const std::tuple<int, int, float> cases[] = {{5, 0, 1}, {5, 1, 1.25f}, {5, 3, 1.75f},
                                                 {5, 4, 2}, {5, 5, 2},     {1, 3, 1}};
    for (const auto& [count, place, pitch] : cases) {
        wall->PitchRangeCount = count;
        wall->WallInRow = place;
        EXPECT_FLOAT_EQ(wall->BreakPitch(), pitch) << count << " " << place;
    }
}

TEST_F(Platforms, EveryRunOfPlacementsGivesEachTeamOnePickup) {
    const auto spawner = Spawner(0, 4);
    spawner->Initialize(4);
    // The second call, with fewer teams, does not shrink the order: the runs below still hand out
    // four teams.
    spawner->Initialize(2);
    for (int run = 0; run < 3; ++run) {
        std::set<int> teams;
        // The set drops duplicates, so four distinct teams from four placements mean that each
        // came up exactly once.
        for (int i = 0; i < 4; ++i) teams.insert(spawner->FillSpawnPoint(i)->Team);
        EXPECT_THAT(teams, ElementsAre(0, 1, 2, 3));
    }
}

TEST_F(Platforms, SpecialsKeepTheirTeamAndTakeAPlaceInTheOrder) {
    // A chance of 1 makes the first pickup special for certain; setting it to 0 afterwards makes
    // the rest regular.
    const auto spawner = Spawner(1);
    spawner->Initialize(2);
    EXPECT_EQ(spawner->FillSpawnPoint(0)->Team, -1);
    spawner->SpecialPickupChance = 0;
    // This fills the second place of the run that the special began. If specials took no place,
    // the next two pickups would straddle two runs and could share a team.
    spawner->FillSpawnPoint(0);
    // A new run of two.
    const int first = spawner->FillSpawnPoint(0)->Team;
    const int second = spawner->FillSpawnPoint(0)->Team;
    EXPECT_NE(first, second);

    // Without any team to share out, a pickup stays as its template made it.
    const auto lone = Spawner(0);
    lone->Initialize(0);
    EXPECT_EQ(lone->FillSpawnPoint(0)->Team, 7);
}

TEST_F(Platforms, AGridSpreadsItsPointsEvenlyOverItsArea) {
    const auto spawner = Spawner(0);
    spawner->GetTransform().SetPosition({1, 2, 3});
    EXPECT_EQ(spawner->SpawnPointCount(), 4);
    // The spawner's position is the corner of the area, and two points a side stand at 1/3 and 2/3
    // of its 10 units. The height is the spawner's own.
    EXPECT_THAT(spawner->SpawnPointPosition(0), IsNear({1 + 10 / 3.0f, 2, 3 + 10 / 3.0f}));
    EXPECT_THAT(spawner->SpawnPointPosition(3), IsNear({1 + 20 / 3.0f, 2, 3 + 20 / 3.0f}));
}

TEST_F(Platforms, APickupFliesToARacerOfItsTeamAndFeedsIt) {
    Load(R"({"name": "Sound", "components": [{"class": "AudioSource", "Clip": "@vorplunch/sounds/bite1"},
             {"class": "PaunchRallyPickupSoundEffect", "Source": "."}]})");
    const auto pickup = [&](int team, Vector3 at) {
        const auto made = Instantiate(Get<PaunchRallyFatPickup>("@paunchrally/pickup"), at, Quaternion::Identity);
        made->Team = team;
        return made;
    };
    const auto player = Spawn({0, 0.5f, 0});
    const auto rival = Instantiate(Get<PaunchRallyCharacterController>("@paunchrally/rival_pink"), Vector3{5, 0.5f, 0},
                                   Quaternion::Identity);
    rival->Team = 1;
    // With its brain off the rival stays put, so it gets only the pickup placed beside it.
    rival->GetComponent<PaunchRallyAiController>()->SetEnabled(false);
    // It lies as close to the player as the others do to their takers, so only its team can be the
    // reason it is left alone.
    const auto other = pickup(1, {0, 0.5f, 0.6f});
    const auto mine = pickup(0, {0.6f, 0.5f, 0});
    const auto anyone = pickup(-1, {5.6f, 0.5f, 0});
    int collected = 0;
    mine->OnCollected.Add(Listener<>([&] { ++collected; }));
    Step(2);
    // After two steps the targets are chosen and the collected event has been raised, while the
    // pickups are still there; they are gone half a second later.
    EXPECT_EQ(mine->PickupTarget(), player);
    EXPECT_EQ(anyone->PickupTarget(), rival);
    EXPECT_FALSE(other->PickupTarget());
    EXPECT_EQ(collected, 1);
    // Two pickups were caught but only one pulse was recorded, so the rival's catch does not shake
    // the device.
    EXPECT_EQ(Haptics::Recorded().size(), 1u);
    StepSeconds(0.5f);
    EXPECT_FALSE(mine);
    EXPECT_FLOAT_EQ(player->CurrentFatAmount(), 0.1f);
    EXPECT_FLOAT_EQ(rival->CurrentFatAmount(), 0.1f);
    EXPECT_NEAR(Get<AudioSource>("/Sound")->Pitch(), 0.2f, 1e-5f);

    GameDataManager::SetMobileShake(false);
    pickup(0, {-0.6f, 0.5f, 0});
    Step(2);
    // The player catches another pickup, but with shaking switched off the count stays at 1.
    EXPECT_EQ(Haptics::Recorded().size(), 1u);
}

TEST_F(Platforms, APlatformStocksItsSpawnPointsAndRefillsEachTwoSecondsAfterItIsTaken) {
    const auto platform = Load(R"({"name": "Platform", "components": [{"class": "PaunchRallyPlatform",
            "Spawner": "./Spawner", "Bridges": ["./Bridge"]}],
        "children": [{"name": "Spawner", "components": [{"class": "PaunchRallyPointSpawner", "SpawnPoints": ["../Spot"],
                          "PickupPrefab": "@paunchrally/pickup", "SpecialPickupPrefab": "@paunchrally/pickup",
                          "SpecialPickupChance": 0}]},
                     {"name": "Spot", "position": [3, 0.5, 0]},
                     {"name": "Bridge", "components": [{"class": "PaunchRallyBridge", "Start": ".", "End": ".", "WallCount": 0}]}]})")
                              ->GetComponent<PaunchRallyPlatform>();
    const auto racer = Spawn({0, 0.5f, 0});
    const auto pickup = platform->GetPickup(racer);
    ASSERT_TRUE(pickup);
    EXPECT_THAT(pickup->GetTransform().Position(), IsNear({3, 0.5f, 0}));
    // The racer is moved onto the only spawn point, which leaves the platform with nothing to
    // offer.
    racer->MyRigidbody->SetPosition({3, 0.5f, 0});
    Step(2);
    StepSeconds(0.5f);
    EXPECT_FALSE(platform->GetPickup(racer));
    // It has to move away again, or it would take the new pickup as soon as that appeared. The
    // waits of 0.5 s and 1.6 s together pass the two-second delay.
    racer->MyRigidbody->SetPosition({-3, 0.5f, 0});
    StepSeconds(1.6f);
    EXPECT_TRUE(platform->GetPickup(racer));
}

}  // namespace
}  // namespace test
