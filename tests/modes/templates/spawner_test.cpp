/*
 * Runs a spawner that works by time and one that works by the distance of a target, and checks
 * what their InstanceList holds. The fixture writes the templates the spawners draw from; a test
 * sets the spawner's transform before Setup, because Setup already spawns.
 */
#include "modes/templates/position_based_spawner_behaviour.h"
#include "modes/templates/spawner_gameplay_behaviour.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// Three despawnable templates "a", "b" and "c", and a spot "/Spot" to spawn them at.
class Spawners : public SceneTest {
protected:
    Spawners() {
        for (const std::string name : {"a", "b", "c"}) {
            WriteContent("test/" + name + ".json",
                         R"({"name": ")" + name + R"(", "components": [{"class": "DespawnableObject"}]})");
        }
        Load(R"({"name": "Spot", "position": [1, 2, 3]})");
    }

    // One letter per entry, with "-" for an object that was destroyed but still has its place in
    // the list.
    static std::string Names(const std::vector<Ref<SceneObject>>& objects) {
        std::string names;
        for (const auto& object : objects) names += object ? object->Name().substr(0, 1) : "-";
        return names;
    }
};

TEST_F(Spawners, TheTimedOneSpawnsAtOnceThenEachPeriodAndDealsABag) {
    const auto spawner = Add<SpawnerGameplayBehaviour>(R"("UseTemplateList": true,
        "UseRandomTemplateListSampling": false, "TemplateList": ["@test/a", "@test/b", "@test/c"],
        "SpawnPeriod": [1, 1])");
    spawner->SpawnTransform = Get<Transform>("/Spot");
    Heard<Ref<SceneObject>> spawned(spawner->OnSpawn);
    spawner->Setup();
    ASSERT_EQ(spawned.Count(), 1);
    EXPECT_THAT(spawned.Values()[0]->GetTransform().Position(), IsNear({1, 2, 3}));
    // One object at once and five after a period each make six. The extra 0.01 keeps the fifth
    // period from falling just outside the stepped time.
    StepSeconds(5.01f);
    ASSERT_EQ(spawned.Count(), 6);
    // Three templates are dealt before one repeats. The order within a round is open, hence the
    // sorting.
    for (const int round : {0, 3}) {
        std::string dealt = Names({spawner->InstanceList.begin() + round, spawner->InstanceList.begin() + round + 3});
        std::ranges::sort(dealt);
        EXPECT_EQ(dealt, "abc");
    }

    // A despawned object leaves the list; unset-up destroys the rest.
    spawner->InstanceList[0]->GetComponent<DespawnableObject>()->ExecuteDespawn();
    EXPECT_EQ(spawner->InstanceList.size(), 5u);
    spawner->Unsetup(false);
    // Destroyed objects are gone for FindAll only after a step.
    Step();
    EXPECT_THAT(spawner->InstanceList, IsEmpty());
    EXPECT_EQ(FindAll<DespawnableObject>().size(), 0u);
}

TEST_F(Spawners, PruningComesEverySoManySpawns) {
    const auto spawner = Add<SpawnerGameplayBehaviour>(R"("Template": "@test/a",
        "SpawnPeriod": [0.5, 0.5], "AutoClean": true, "AutoCleanEach": 3)");
    spawner->SpawnTransform = Get<Transform>("/Spot");
    spawner->Setup();
    // Destroyed directly instead of despawned, so the dead entry stays in the list until a
    // pruning.
    Destroy(spawner->InstanceList[0]);
    StepSeconds(0.51f);
    EXPECT_EQ(Names(spawner->InstanceList), "-a");
    StepSeconds(0.5f);
    EXPECT_EQ(Names(spawner->InstanceList), "aa");  // pruned at the third spawn
}

TEST_F(Spawners, TheDistanceOneKeepsItsBandAheadOfTheTarget) {
    Load(R"({"name": "Target"})");
    const auto spawner = Add<PositionBasedSpawnerBehaviour>(R"("TemplateList": ["@test/a"])");
    spawner->TargetTransform = Get<Transform>("/Target");
    spawner->Setup();
    // The target stands at 0 and the band reaches at least 50 ahead. Filling stops with the first
    // object past that, less than 10 further on.
    EXPECT_GE(spawner->LastAxisPosition, 50);
    EXPECT_LT(spawner->LastAxisPosition, 60);
    EXPECT_GE(spawner->InstanceList.size(), 5u);
    EXPECT_LE(spawner->InstanceList.size(), 10u);
    float last = 50;
    for (const auto& object : spawner->InstanceList) {
        const Vector3 at = object->GetTransform().Position();
        EXPECT_LE(std::abs(at.x), 15);
        EXPECT_LE(std::abs(at.y - 20), 5);
        last = at.z;
    }
    // Objects stand 50 further along z than the axis position that is counted: one counted at 52
    // is at z = 102.
    EXPECT_NEAR(last - 50, spawner->LastAxisPosition, 1e-3f);

    // Moving the target by 20 moves the required reach from 50 to 70.
    Get<Transform>("/Target")->SetPosition({0, 0, 20});
    Step(2);
    EXPECT_GE(spawner->LastAxisPosition, 70);
}

TEST_F(Spawners, AZeroAxisFillsNoBandAndNeverHangs) {
    // With a zero axis no spawned object brings the band forward, so filling until the distance is
    // covered would never end. One object is spawned, and the offset range, which could not
    // advance either, becomes (1, 1).
    const auto spawner = Add<PositionBasedSpawnerBehaviour>(R"("TemplateList": ["@test/a"],
        "TargetPositionAxisMultiplier": [0, 0, 0], "AxisOffsetRange": [0, -1])");
    spawner->Setup();
    EXPECT_EQ(spawner->InstanceList.size(), 1u);
    EXPECT_EQ(spawner->AxisOffsetRange, (Vector2{1, 1}));
}

}  // namespace
}  // namespace test
