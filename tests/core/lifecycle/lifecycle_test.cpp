/*
 * Checks health, timed removal and spawning over simulated time. Tests step the scene by frames or
 * seconds and read the events and objects afterwards; pooled objects and paused time get cases of
 * their own.
 */
#include "core/lifecycle/health_entity_controller.h"
#include "core/lifecycle/lifetime_timers.h"
#include "core/lifecycle/spawn_out_of_screen_controller.h"
#include "core/services/pool.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

using Lifecycle = SceneTest;

TEST_F(Lifecycle, TheDeadDieOnlyOnceButCanBeHealed) {
    const auto entity = Add<HealthEntityController>(R"("_initialHealth": 10)");
    Step();
    const Heard died(entity->OnDied);
    const Heard hurt(entity->OnHealthChangedNotDead);
    // While changes are barred, Die has no effect either.
    entity->SetCanChangeHealth(false);
    entity->Die();
    EXPECT_TRUE(entity->IsAlive());

    entity->SetCanChangeHealth(true);
    // Health falls to 7 and raises the one hurt event. Die then counts once, the -1 does nothing
    // to the dead, and 40 heals up to the initial 10 without a hurt event.
    entity->ChangeHealth(-3);
    entity->Die();
    entity->Die();
    entity->ChangeHealth(-1);
    entity->ChangeHealth(40);
    EXPECT_EQ(died.Count(), 1);
    EXPECT_EQ(hurt.Count(), 1);
    EXPECT_EQ(entity->CurrentHealth(), 10);
}

TEST_F(Lifecycle, AVolumeHurtsOnEntryAndEveryFiftyOneStepsUntilTheEntityIsGone) {
    const auto hero = Load(R"({"name": "Hero", "components": [{"class": "SphereCollider"},
        {"class": "Rigidbody", "UseGravity": false}, {"class": "HealthEntityController", "_initialHealth": 10}]})");
    const auto entity = hero->GetComponent<HealthEntityController>();
    Step();
    Load(R"({"name": "Lava", "components": [{"class": "BoxCollider", "IsTrigger": true},
        {"class": "HealthChangeOverTime"}]})");
    ASSERT_TRUE(StepUntil([&] { return entity->CurrentHealth() == 9; }, 5));
    const float entered = Time::Now();
    ASSERT_TRUE(StepUntil([&] { return entity->CurrentHealth() == 6; }));
    // One point goes on entry and one more after each 51 steps of 0.02 seconds, so 9 falls to 6 in
    // 3.06 seconds. The tolerance is one step.
    EXPECT_NEAR(Time::Now() - entered, 3 * 51 * 0.02f, 0.02f);
    // The entity goes while its body is still in the volume, and the two seconds leave room for
    // the next hit to fall due.
    Destroy(entity);
    StepSeconds(2);
}

TEST_F(Lifecycle, ARespawnedObjectLivesItsFullTime) {
    WriteContent("test/spark.json", R"({"name": "Spark", "components": [{"class": "DespawnTimed"}]})");
    const auto original = Get<Transform>("@test/spark");
    const auto spark = Pool::Instance()->Spawn(original);
    StepSeconds(0.7f);
    // The object goes back after 0.7 of its one second. A timer that ran on would end 0.3 seconds
    // after the respawn, but it is still active at 0.9 and gone by 1.1.
    Pool::Instance()->Despawn(spark, false, true);
    ASSERT_TRUE(Pool::Instance()->Spawn(original) == spark);
    StepSeconds(0.9f);
    EXPECT_TRUE(spark->GetSceneObject().IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(spark->GetSceneObject().IsActiveSelf());
}

TEST_F(Lifecycle, OnlyRealTimeTimersRunOutInAPause) {
    Time::SetScale(0);
    const auto scaled = Add<DestroyTimed>();
    const auto real = Add<DestroyTimedUnscaled>();
    // With the scale at 0 the scaled timer stands still, while the unscaled one runs out.
    StepSeconds(1.1f);
    EXPECT_TRUE(scaled);
    EXPECT_FALSE(real);
}

TEST_F(Lifecycle, SpawnPositionsLieOutOfViewAboveGround) {
    Load(R"({"name": "Eye", "position": [0, 10, 0], "rotation": [70, 0, 0], "components": [{"class": "Camera"}]})");
    const auto spawner = Add<SpawnOutOfScreenController>();
    const Heard places(spawner->OnSpawnPositionReady);
    spawner->StartSpawning();
    StepSeconds(1.2f);
    // Without ground under the candidate points, no position is announced.
    EXPECT_EQ(places.Count(), 0);

    // The box is 1 high and centred at -0.5, so its top lies at 0 and the places at 0.5 above it.
    Load(R"({"name": "Ground", "position": [0, -0.5, 0],
        "components": [{"class": "BoxCollider", "Size": [99, 1, 99]}]})");
    StepSeconds(5);
    EXPECT_NEAR(places.Count(), 10, 1);
    for (const Vector3 place : places.Values()) {
        EXPECT_NEAR(place.y, 0.5f, 1e-3f);
        // The point on the ground below each place is tested, as the viewport spans 0 to 1 both
        // ways.
        EXPECT_FALSE((Rect{0, 0, 1, 1}.Contains(spawner->Camera->WorldToViewportPoint({place.x, 0, place.z}).XY())));
    }
}

}  // namespace
}  // namespace test
