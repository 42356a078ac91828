#pragma once

#include <deque>
#include <memory_resource>
#include <unordered_set>

#include "engine/engine.h"

namespace vantric {

/// The Pool's instances of one template.
class Pool2ObjectData {
    /// Recycles the containers' nodes, so that a warm pool allocates nothing.
    std::pmr::unsynchronized_pool_resource _memory;

public:
    /// Handed out and not yet returned.
    std::pmr::unordered_set<engine::Ref<engine::Transform>> Spawned{&_memory};
    /// Free, oldest first.
    std::pmr::deque<engine::Ref<engine::Transform>> Despawned{&_memory};
    float LastUsageTime = 0;

    /// A free instance, else a new one at the scene's top. Either is still inactive.
    engine::Ref<engine::Transform> Spawn(engine::Ref<engine::Transform> original);
    /// An instance that is free already is not queued again.
    void Despawn(engine::Ref<engine::Transform> instance);
    void SpawnToDespawned(engine::Ref<engine::Transform> original, engine::Ref<engine::Transform> parent);
    /// Empty when nothing is free.
    engine::Ref<engine::Transform> DequeueDespawned();
    void CacheTime() { LastUsageTime = engine::Time::Now(); }

private:
    engine::Ref<engine::Transform> TakeFreeOrNew(engine::Ref<engine::Transform> original);
    void Enqueue(engine::Ref<engine::Transform> instance);
    void ForgetDestroyedIfCrowded();

    /// What is in Despawned, for quick look-ups.
    std::pmr::unordered_set<engine::Ref<engine::Transform>> _queued{&_memory};
};

}  // namespace vantric
