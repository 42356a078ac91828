/*
 * Spawns and despawns a coin through the scene's pool and checks which instance comes back, under
 * which parent and with which messages. The coin's child carries a witness that records each
 * message in order, which proves that the pool reaches the whole hierarchy and not just the root.
 */
#include "core/services/pool.h"

#include "support/game_test.h"

namespace test {
namespace {

using namespace vantric;

/// Spells out the pool's messages.
class PoolWitness : public engine::Component {
public:
    std::string Calls;

    void WhenEnabled() override { Calls += "enabled "; }
    void OnSpawned() { Calls += "spawned "; }
    void OnDespawned() { Calls += "despawned "; }
    void OnDespawnedSilent() { Calls += "silent "; }

    ENGINE_CLASS(PoolWitness, engine::Component)
};

ENGINE_DESCRIBE(PoolWitness, OnSpawned, OnDespawned, OnDespawnedSilent)

/// The game's flow, the scene's pool, and a coin whose face hears the pool's messages.
class PoolTest : public GameTest {
protected:
    PoolTest() {
        WriteContent("test/coin.json", R"({"name": "Coin", "components": [{"class": "OnUnsetupDespawnToPool"}],
            "children": [{"name": "Face", "components": [{"class": "PoolWitness"}]}]})");
        LoadGame();
        coin = Get<engine::Transform>("@test/coin");
    }

    engine::Ref<engine::Transform> coin;
    // Bound before the constructor body runs, so before the game is loaded; the same pool has to
    // stay alive through every load in a test.
    Pool& pool = *Pool::Instance();
};

TEST_F(PoolTest, ReusesAnInstanceAndTellsItsHierarchy) {
    const auto first = pool.Spawn(coin);
    pool.Spawn(coin);
    pool.Despawn(first, true, false);
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());

    EXPECT_EQ(pool.Spawn(coin, {1, 2, 3}, {}, Get<engine::Transform>("/Game"), true), first);
    EXPECT_EQ(first->GetSceneObject().Path(), "/Game/Coin");
    EXPECT_THAT(first->Position(), IsNear({1, 2, 3}));
    // The instance is enabled before it hears that it was spawned. Passing false as the last
    // argument of Despawn sends the silent message in place of the usual one.
    EXPECT_EQ(first->GetComponentInChildren<PoolWitness>()->Calls, "enabled spawned silent enabled spawned ");
}

TEST_F(PoolTest, NeverHandsOutAnInstanceTwiceOrADestroyedOne) {
    const auto first = pool.Spawn(coin);
    pool.Despawn(first, true, true);
    // The repeated despawn must not queue the instance again, or the two spawns below would both
    // receive it.
    pool.Despawn(first, true, true);
    EXPECT_EQ(pool.Spawn(coin), first);
    EXPECT_NE(pool.Spawn(coin), first);

    pool.Despawn(first, true, true);
    // The instance is destroyed while it waits in the queue. The next spawn finds the dead entry,
    // logs it and supplies another coin.
    pool.DestroyInstance(first);
    EXPECT_NE(pool.Spawn(coin), first);
    EXPECT_EQ(Logged("Null instance dequeued for prefab Coin"), 1);
}

TEST_F(PoolTest, WithoutUseTransformAnInstanceStaysUnderItsLastParent) {
    const auto game = Get<engine::Transform>("/Game");
    const auto loose = pool.Spawn(coin, {}, {}, game, false);
    // The last argument is false, so the parent passed in is ignored.
    EXPECT_FALSE(loose->Parent());
    loose->SetParent(game);
    pool.Despawn(loose, false, true);
    EXPECT_TRUE(loose->Parent() == game);
    EXPECT_EQ(pool.Spawn(coin, {}, {}, {}, false), loose);
    EXPECT_TRUE(loose->Parent() == game);

    // With true the coin moves back under the pool, and a spawn that leaves the transform alone
    // keeps it there.
    pool.Despawn(loose, true, true);
    pool.Spawn(coin, {}, {}, {}, false);
    EXPECT_TRUE(loose->Parent() == pool.MyTransform());
}

TEST_F(PoolTest, AWarmPoolCreatesNothingAndGetsItsInstancesBackAfterTheLevel) {
    pool.SpawnToDespawned(coin, 2);
    StartLevel();
    pool.Spawn(coin);
    pool.Spawn(coin);
    // The spawned coins are the two prepared ones, so the pool's child count has not grown.
    EXPECT_EQ(pool.MyTransform()->ChildCount(), 2);
    Manager().GoToMenu();
    // Nothing despawns the coins by hand: the component on their root returns them when the level
    // is left.
    EXPECT_EQ(pool.CheckAddPool2ObjectData("Coin").Despawned.size(), 2u);
    EXPECT_EQ(engine::FindAll<Pool>().size(), 1u);
}

TEST_F(PoolTest, AnInactiveUnpooledCopyLeavesItsTemplateActive) {
    const auto copy = pool.SpawnUnpooled(coin->GetSceneObject(), {0, 5, 0}, {}, false);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_TRUE(coin->GetSceneObject().IsActiveSelf());
}

}  // namespace
}  // namespace test
