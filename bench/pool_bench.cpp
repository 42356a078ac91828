/*
 * Measures one spawn and despawn of a pooled transform. A hundred copies go into the pool
 * beforehand, untimed, so the loop works on a filled pool.
 */
#include "core/services/pool.h"
#include "support/bench_world.h"

namespace bench {
namespace {

void PoolSpawnAndDespawn(benchmark::State& state) {
    const engine::World world(DefaultOptions());
    const engine::Ref<engine::Transform> original = engine::SceneObject::Create("Coin")->GetTransform();
    vantric::Pool& pool = *vantric::Pool::Instance();
    pool.SpawnToDespawned(original, 100);
    Measure(state, [&] { pool.Despawn(pool.Spawn(original, {1, 2, 3}, {}, {}, true), true, true); });
}

BENCHMARK(PoolSpawnAndDespawn);

}  // namespace
}  // namespace bench
