/*
 * Tracks one template's instances as they move between a set of those handed out and a queue of
 * free ones. Spawning drains the queue from the front and instantiates only when no usable
 * instance is left. A second set mirrors the queue, so both must change together.
 */
#include "core/services/pool2_object_data.h"

namespace vantric {
namespace {

using engine::Ref;
using engine::Transform;

/// The copy's hooks wait until it is activated. The original is left active.
Ref<Transform> InstantiateInactive(Ref<Transform> original, Ref<Transform> parent) {
    // Switched off before copying because the copy inherits this flag.
    original->GetSceneObject().SetActive(false);
    const auto instance =
        engine::Instantiate(original, parent, parent ? engine::Keep::LocalPose : engine::Keep::WorldPose);
    original->GetSceneObject().SetActive(true);
    return instance;
}

}  // namespace

Ref<Transform> Pool2ObjectData::Spawn(Ref<Transform> original) {
    const auto instance = TakeFreeOrNew(original);
    Spawned.insert(instance);
    return instance;
}

void Pool2ObjectData::Despawn(Ref<Transform> instance) {
    // Does nothing for an instance that is not in the set, so foreign and repeated returns pass
    // through here.
    Spawned.erase(instance);
    Enqueue(instance);
    instance->GetSceneObject().SetActive(false);
}

void Pool2ObjectData::SpawnToDespawned(Ref<Transform> original, Ref<Transform> parent) {
    Enqueue(InstantiateInactive(original, parent));
}

Ref<Transform> Pool2ObjectData::DequeueDespawned() {
    if (Despawned.empty()) return {};
    const auto instance = Despawned.front();
    Despawned.pop_front();
    _queued.erase(instance);
    return instance;
}

Ref<Transform> Pool2ObjectData::TakeFreeOrNew(Ref<Transform> original) {
    // Destroyed entries are dropped with an error until a usable one turns up: a queue of dead, A,
    // B logs once, returns A and keeps B.
    while (!Despawned.empty()) {
        const auto instance = DequeueDespawned();
        if (instance && !instance->IsBeingDestroyed()) return instance;
        engine::Log::Error("Error: Null instance dequeued for prefab " + original->GetSceneObject().Name(),
                           original.Get());
    }
    ForgetDestroyedIfCrowded();
    return InstantiateInactive(original, {});
}

void Pool2ObjectData::Enqueue(Ref<Transform> instance) {
    CacheTime();
    // The insertion reports false for an instance already queued. Without this test, a double
    // return would let two owners receive the same instance.
    if (_queued.insert(instance).second) Despawned.push_back(instance);
}

// Owners may destroy what they were given. Sweeping just before the set would grow keeps it bounded.
void Pool2ObjectData::ForgetDestroyedIfCrowded() {
    // At the default load factor a set grows once its size would pass its bucket count. With 13
    // buckets, 12 entries skip the sweep and 13 trigger it, so most calls avoid walking the set.
    if (Spawned.size() < Spawned.bucket_count()) return;
    std::erase_if(Spawned, [](Ref<Transform> instance) { return !instance; });
}

}  // namespace vantric
