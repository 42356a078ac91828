/*
 * Hands out instances of templates and takes them back, with one Pool2ObjectData per template
 * name. Spawning takes an inactive instance, places it and only then wakes it; despawning
 * broadcasts, deactivates, queues and optionally reparents. The instance's name is the sole link
 * back to its entry, so it must not change while the instance is in use. The unpooled copies
 * bypass this bookkeeping altogether.
 */
#include "core/services/pool.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

ENGINE_DESCRIBE(Pool, Instance, BroadcastMessagesOutOfPlayMode, MyTransform, Initialize,
                ENGINE_OVERLOAD(Spawn, Ref<Transform>),
                ENGINE_OVERLOAD(Spawn, Ref<Transform>, Vector3, Quaternion, Ref<Transform>, bool), Despawn,
                SpawnToDespawned, DestroyInstance, ENGINE_OVERLOAD(SpawnUnpooled, Ref<SceneObject>, Ref<Transform>),
                ENGINE_OVERLOAD(SpawnUnpooled, Ref<SceneObject>, Vector3, Ref<Transform>, bool))
ENGINE_DESCRIBE(OnUnsetupDespawnToPool, ReparentToPoolOnDespawn)

namespace {

// Runs once parent and pose are set, so that hooks and listeners see the instance in its final
// place. Activation precedes the broadcast, which therefore reaches an instance that is already
// switched on.
void Wake(Ref<Transform> instance) {
    instance->GetSceneObject().SetActive(true);
    instance->BroadcastMessage(Pool::SPAWNED_MESSAGE_NAME);
}

}  // namespace

Ref<Pool> Pool::Instance() {
    // Initialize may run again from WhenCreated; it only stores the transform, so repeating it
    // changes nothing.
    return InstanceOrMade([] { return SceneObject::Create("Pool")->AddComponent<Pool>(); }, &Pool::Initialize);
}

void Pool::WhenCreated() {
    // A second pool does not displace a live one, but still readies its own transform.
    if (!IsIntialized()) BecomeInstance();
    Initialize();
}

Pool2ObjectData& Pool::CheckAddPool2ObjectData(const std::string& name) {
    // The entry is built in place because its memory resource cannot be copied or moved.
    // References to map values survive rehashing, so callers may hold one while a hook adds other
    // names.
    const auto [entry, isNew] = _dataDictionary.try_emplace(name);
    if (isNew) _dataDictionaryKeys.push_back(name);
    return entry->second;
}

Ref<Transform> Pool::Spawn(Ref<Transform> original) {
    const auto instance = Take(original);
    instance->SetParent(_myTransform);
    Wake(instance);
    return instance;
}

Ref<Transform> Pool::Spawn(Ref<Transform> original, Vector3 position, Quaternion rotation, Ref<Transform> newParent,
                           bool useTransform) {
    const auto instance = Take(original);
    // Without `useTransform` the parent stays as it is: none for a new instance, and for a
    // recycled one whatever it had when it was returned. Setting the parent before the world pose
    // keeps the parent from shifting the result.
    if (useTransform && instance->Parent() != OrPool(newParent)) instance->SetParent(OrPool(newParent));
    instance->SetPositionAndRotation(position, rotation);
    Wake(instance);
    return instance;
}

void Pool::Despawn(Ref<Transform> instance, bool reparentToPool, bool isNormalDespawn) {
    // An unknown name gets a new entry and no error, so an object that was never spawned here can
    // join the pool.
    Pool2ObjectData& entry = CheckAddPool2ObjectData(instance->GetSceneObject().Name());
    instance->BroadcastMessage(isNormalDespawn ? DESPAWNED_MESSAGE_NAME : DESPAWNED_SILENT_MESSAGE_NAME);
    // Before it is queued, so that a disabled hook that spawns cannot be given this very instance.
    instance->GetSceneObject().SetActive(false);
    entry.Despawn(instance);
    if (reparentToPool) instance->SetParent(_myTransform);
}

void Pool::SpawnToDespawned(Ref<Transform> original, int count) {
    Pool2ObjectData& entry = CheckAddPool2ObjectData(original->GetSceneObject().Name());
    // Filed under the template's own name, where Take looks, so a count of 5 lets the next five
    // spawns go without instantiating. A count of 0 or less adds none.
    for (int i = 0; i < count; ++i) entry.SpawnToDespawned(original, _myTransform);
}

void Pool::DestroyInstance(Ref<Transform> instance) {
    SceneObject& object = instance->GetSceneObject();
    const auto entry = _dataDictionary.find(object.Name());
    if (entry == _dataDictionary.end()) {
        engine::Log::Error("The pool has no instances named " + object.Name() + ".", &object);
        return;
    }
    // Only the handed-out set is cleaned. An instance that was free stays queued until
    // TakeFreeOrNew meets it and discards it.
    entry->second.Spawned.erase(instance);
    engine::Destroy(object);
}

Ref<SceneObject> Pool::SpawnUnpooled(Ref<SceneObject> original, Ref<Transform> parent) {
    const auto copy = engine::Instantiate(original);
    copy->GetTransform().SetParent(OrPool(parent));
    return copy;
}

Ref<SceneObject> Pool::SpawnUnpooled(Ref<SceneObject> original, Vector3 position, Ref<Transform> parent,
                                     bool isActive) {
    const bool wasActive = original->IsActiveSelf();
    // A copy inherits the original's active flag, so the original is switched off around the
    // copying when an inactive copy is wanted. An inactive original yields an inactive copy even
    // if `isActive` is true.
    original->SetActive(wasActive && isActive);
    const auto copy = SpawnUnpooled(original, parent);
    original->SetActive(wasActive);
    copy->GetTransform().SetPosition(position);
    return copy;
}

Ref<Transform> Pool::Take(Ref<Transform> original) {
    const std::string& name = original->GetSceneObject().Name();
    const auto instance = CheckAddPool2ObjectData(name).Spawn(original);
    SceneObject& object = instance->GetSceneObject();
    // Despawn finds the entry by name, so a copy that was given another name takes the template's.
    // Recycled instances normally match and skip this.
    if (object.Name() != name) object.SetName(name);
    return instance;
}

Ref<Transform> Pool::OrPool(Ref<Transform> parent) const {
    return parent ? parent : _myTransform;
}

void OnUnsetupDespawnToPool::WhenCreated() {
    GameplayManager::Instance()->OnUnsetup.AddListener(this, &OnUnsetupDespawnToPool::HandleUnsetup);
}

void OnUnsetupDespawnToPool::HandleUnsetup() {
    // An object that is already inactive, such as one returned earlier, is left alone and hears no
    // second despawn message.
    if (IsActiveAndEnabled()) Pool::Instance()->Despawn(GetTransform(), ReparentToPoolOnDespawn, true);
}

}  // namespace vantric
