/*
 * Runs a routine that places an object, hands it a way back to the spawner, lists it, announces it
 * and waits for the next round. A despawn request, for instance from a trigger, reaches the object
 * first, which raises its event and then calls the spawner's Despawn or destroys itself. Stopping
 * ends only the routine, while unsetting also destroys the listed objects.
 */
#include "modes/templates/spawner_gameplay_behaviour.h"

#include "core/util/list_utility_hyp.h"
#include "core/util/vector_utility_hyp.h"
#include "engine/physics/collider.h"

namespace vantric {

using engine::Ref;
using engine::SceneObject;

ENGINE_DESCRIBE(SpawnerGameplayBehaviour, Template, UseTemplateList, UseRandomTemplateListSampling, TemplateList,
                SpawnTransform, SpawnInitialDelay, SpawnPeriod, SpawnTransformParent, OnSpawn, AutoClean, AutoCleanEach,
                InstanceList, Setup, Stop, Unsetup, Despawn)
ENGINE_DESCRIBE(TriggerEnterDespawner)
ENGINE_DESCRIBE(DespawnableObject, OnDespawn, ExecuteDespawn)

void SpawnerGameplayBehaviour::Setup() {
    ListUtilityHyp::FillWithIndices(_indices, static_cast<int>(TemplateList.size()));
    StartRoutine("SpawnCRT", SpawnCRT());
}

void SpawnerGameplayBehaviour::Unsetup(bool) {
    // Stopped before the list is destroyed, so that no later round adds an object nobody removes.
    StopRoutine("SpawnCRT");
    ListUtilityHyp::DestroyObjects(InstanceList);
}

void SpawnerGameplayBehaviour::Despawn(Ref<SceneObject> spawned) {
    std::erase(InstanceList, spawned);
    if (spawned) engine::Destroy(spawned);
}

engine::Routine SpawnerGameplayBehaviour::SpawnCRT() {
    const float initialDelay = VectorUtilityHyp::Random(SpawnInitialDelay);
    if (initialDelay > 0) co_await engine::Seconds(initialDelay);
    while (true) {
        // Read anew each round, so a spawn point that moves is followed.
        const Ref<engine::Transform> at = SpawnTransform;
        const auto spawned =
            engine::Instantiate(ChooseTemplate(), at->Position(), at->Rotation(), SpawnTransformParent);
        // Wired before OnSpawn is raised, so a listener that despawns the object at once already
        // goes through this spawner.
        if (const auto despawnable = spawned->GetComponent<IDespawnable>()) {
            despawnable->Setup({this, &SpawnerGameplayBehaviour::Despawn});
        }
        InstanceList.push_back(spawned);
        OnSpawn.Invoke(spawned);
        if (AutoClean) CountTowardsPruning();
        co_await engine::Seconds(VectorUtilityHyp::Random(SpawnPeriod));
    }
}

Ref<SceneObject> SpawnerGameplayBehaviour::ChooseTemplate() {
    if (!UseTemplateList) return Template;
    if (TemplateList.empty()) throw engine::Error("the template list is empty");
    if (UseRandomTemplateListSampling) return ListUtilityHyp::GetAtRandomIndex(TemplateList);
    // The bag is refilled only when empty. Three templates all appear within three draws, but the
    // last of one bag may also be the first of the next.
    if (_indices.empty()) ListUtilityHyp::FillWithIndices(_indices, static_cast<int>(TemplateList.size()));
    return TemplateList.at(ListUtilityHyp::RemoveAtRandomIndexAndReturn(_indices));
}

void SpawnerGameplayBehaviour::CountTowardsPruning() {
    ++_autoCleanCurrentCount;
    // The zero test must come first, since it guards the remainder against division by zero. With
    // 10, each tenth spawn prunes.
    if (AutoCleanEach == 0 || _autoCleanCurrentCount % AutoCleanEach != 0) return;
    _autoCleanCurrentCount = 0;
    // Runs backwards, so that erasing an entry does not shift those still to be looked at.
    for (int i = static_cast<int>(InstanceList.size()) - 1; i >= 0; --i) {
        if (!InstanceList[i]) InstanceList.erase(InstanceList.begin() + i);
    }
}

void TriggerEnterDespawner::WhenTriggerEntered(engine::Collider& other) {
    if (const auto despawnable = other.GetComponentInParent<IDespawnable>()) despawnable->ExecuteDespawn();
}

void DespawnableObject::ExecuteDespawn() {
    // Raised while the object still exists, so listeners can read its place or parts.
    OnDespawn.Invoke();
    if (_despawn) return _despawn(GetSceneObject());
    engine::Destroy(&GetSceneObject());
}

}  // namespace vantric
