/*
 * Ties objects to a level: each one registers itself on creation in one of the manager's two sets
 * and leaves when it is destroyed. Stopping destroys the first set, and unsetting destroys both,
 * which covers a level that is left without a stop.
 */
#include "core/flow/gameplay_registered_object.h"

namespace vantric {

ENGINE_DESCRIBE(GameplayRegisteredObject, ShouldBeDestroyedOnStop)
ENGINE_DESCRIBE(GameplayRegisteredObjectManager, Instance, Register, Unregister)

namespace {

void DestroyAll(GameplayRegisteredObjectManager::ObjectSet& objects) {
    for (const auto registered : objects) {
        if (registered) engine::Destroy(registered->GetSceneObject());
    }
    objects.clear();
}

}  // namespace

void GameplayRegisteredObject::WhenCreated() {
    if (const auto manager = GameplayRegisteredObjectManager::Instance()) manager->Register(this);
}

void GameplayRegisteredObject::WhenDestroyed() {
    // While the application quits, the manager may be destroyed before this object, so it is not
    // looked up.
    if (_isQuitting) return;
    if (const auto manager = GameplayRegisteredObjectManager::Instance()) manager->Unregister(this);
}

void GameplayRegisteredObjectManager::Register(engine::Ref<GameplayRegisteredObject> go) {
    (go->ShouldBeDestroyedOnStop ? StopUnregisterObjectHashSet : UnsetupUnregisterObjectHashSet).insert(go);
}

void GameplayRegisteredObjectManager::Unregister(engine::Ref<GameplayRegisteredObject> go) {
    // Tries both sets, because ShouldBeDestroyedOnStop may have changed since registration;
    // erasing an absent entry does nothing.
    StopUnregisterObjectHashSet.erase(go);
    UnsetupUnregisterObjectHashSet.erase(go);
}

void GameplayRegisteredObjectManager::Stop() {
    DestroyAll(StopUnregisterObjectHashSet);
}

void GameplayRegisteredObjectManager::Unsetup(bool) {
    DestroyAll(StopUnregisterObjectHashSet);
    DestroyAll(UnsetupUnregisterObjectHashSet);
}

}  // namespace vantric
