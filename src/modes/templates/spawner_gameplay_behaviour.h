#pragma once

#include "core/events/value_events.h"
#include "core/flow/gameplay_behaviour_base.h"

namespace vantric {

/// A spawned object that takes part in despawning.
class IDespawnable {
public:
    virtual ~IDespawnable() = default;
    /// `despawn` is the spawner's, to be called with the object itself.
    virtual void Setup(engine::Listener<engine::Ref<engine::SceneObject>> despawn) = 0;
    /// Asks the object to despawn itself.
    virtual void ExecuteDespawn() = 0;
};

/// Places an object at a fixed spot after a random delay, then again at random intervals, and destroys them all when
/// the level is unset. Templates come from a list, drawn independently or from a shuffle bag.
class SpawnerGameplayBehaviour : public GameplayBehaviourBase {
public:
    engine::Ref<engine::SceneObject> Template;
    bool UseTemplateList = false;
    /// Off: a shuffle bag deals every template once before any repeats.
    bool UseRandomTemplateListSampling = true;
    std::vector<engine::Ref<engine::SceneObject>> TemplateList;
    engine::Ref<engine::Transform> SpawnTransform;
    /// Ranges in seconds.
    engine::Vector2 SpawnInitialDelay{0, 0};
    engine::Vector2 SpawnPeriod{3, 3};
    /// None: the scene's root.
    engine::Ref<engine::Transform> SpawnTransformParent;
    SceneObjectEvent OnSpawn;
    /// Prune destroyed objects from the list every so many spawns.
    bool AutoClean = false;
    int AutoCleanEach = 10;
    std::vector<engine::Ref<engine::SceneObject>> InstanceList;

    void Setup() override;
    void Stop() override { StopRoutine("SpawnCRT"); }
    void Unsetup(bool isQuittingGameplay) override;
    /// Unlists the object and destroys it.
    void Despawn(engine::Ref<engine::SceneObject> spawned);

private:
    engine::Routine SpawnCRT();
    engine::Ref<engine::SceneObject> ChooseTemplate();
    void CountTowardsPruning();

    std::vector<int> _indices;
    int _autoCleanCurrentCount = 0;

    ENGINE_CLASS(SpawnerGameplayBehaviour, GameplayBehaviourBase)
};

/// Despawns what enters its trigger, if that takes part in despawning.
class TriggerEnterDespawner : public engine::Component {
private:
    void WhenTriggerEntered(engine::Collider& other) override;

    ENGINE_CLASS(TriggerEnterDespawner, engine::Component)
};

/// A spawned object that goes back to its spawner when asked, or is destroyed if it has none.
class DespawnableObject : public engine::Component, public IDespawnable {
public:
    engine::SceneEvent<> OnDespawn;

    void Setup(engine::Listener<engine::Ref<engine::SceneObject>> despawn) override { _despawn = std::move(despawn); }
    void ExecuteDespawn() override;

private:
    engine::Listener<engine::Ref<engine::SceneObject>> _despawn;

    ENGINE_CLASS(DespawnableObject, engine::Component)
};

}  // namespace vantric
