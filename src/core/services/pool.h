#pragma once

#include <unordered_map>

#include "core/services/pool2_object_data.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// Recycles instances of templates. An instance carries its template's name, by which it finds its way back.
class Pool : public SingletonMono<Pool> {
public:
    // Broadcast to an instance and all below it. A component hears one by describing an operation of that name.
    static constexpr std::string_view SPAWNED_MESSAGE_NAME = "OnSpawned";
    static constexpr std::string_view DESPAWNED_MESSAGE_NAME = "OnDespawned";
    static constexpr std::string_view DESPAWNED_SILENT_MESSAGE_NAME = "OnDespawnedSilent";

    /// For editing tools. A running game always broadcasts.
    bool BroadcastMessagesOutOfPlayMode = false;

    /// Creates a pool when the scene has none.
    static engine::Ref<Pool> Instance();

    /// The default parent of instances.
    engine::Ref<engine::Transform> MyTransform() const { return _myTransform; }
    void Initialize() { _myTransform = GetTransform(); }
    Pool2ObjectData& CheckAddPool2ObjectData(const std::string& name);

    /// An active instance under the pool.
    engine::Ref<engine::Transform> Spawn(engine::Ref<engine::Transform> original);
    /// An active instance at a place in the world. With `useTransform` it goes under `newParent`, or else the pool.
    engine::Ref<engine::Transform> Spawn(engine::Ref<engine::Transform> original, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Ref<engine::Transform> newParent,
                                         bool useTransform);
    void Despawn(engine::Ref<engine::Transform> instance, bool reparentToPool, bool isNormalDespawn);
    /// Makes free instances ahead of need.
    void SpawnToDespawned(engine::Ref<engine::Transform> original, int count);
    void DestroyInstance(engine::Ref<engine::Transform> instance);

    // Plain copies, which the pool does not track, under `parent` or else the pool.
    engine::Ref<engine::SceneObject> SpawnUnpooled(engine::Ref<engine::SceneObject> original,
                                                   engine::Ref<engine::Transform> parent);
    engine::Ref<engine::SceneObject> SpawnUnpooled(engine::Ref<engine::SceneObject> original, engine::Vector3 position,
                                                   engine::Ref<engine::Transform> parent, bool isActive);

private:
    void WhenCreated() override;

    engine::Ref<engine::Transform> Take(engine::Ref<engine::Transform> original);
    engine::Ref<engine::Transform> OrPool(engine::Ref<engine::Transform> parent) const;

    engine::Ref<engine::Transform> _myTransform;
    std::unordered_map<std::string, Pool2ObjectData> _dataDictionary;
    /// In order of first use.
    std::vector<std::string> _dataDictionaryKeys;

    ENGINE_CLASS(Pool, engine::Component)
};

/// Returns its object to the pool when the level is unset.
class OnUnsetupDespawnToPool : public engine::Component {
public:
    bool ReparentToPoolOnDespawn = true;

private:
    void WhenCreated() override;
    void HandleUnsetup();

    ENGINE_CLASS(OnUnsetupDespawnToPool, engine::Component)
};

}  // namespace vantric
