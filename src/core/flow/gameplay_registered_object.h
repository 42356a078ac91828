#pragma once

#include <set>

#include "core/flow/gameplay_behaviour_base.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// Marks an object that must not outlive the level. In a scene without a manager it does nothing.
class GameplayRegisteredObject : public engine::Component {
public:
    /// Otherwise it lasts until the level is unset. Read when the object is created.
    bool ShouldBeDestroyedOnStop = true;

private:
    void WhenCreated() override;
    void WhenApplicationQuits() override { _isQuitting = true; }
    void WhenDestroyed() override;

    bool _isQuitting = false;

    ENGINE_CLASS(GameplayRegisteredObject, engine::Component)
};

/// Destroys the registered objects when the level stops or is unset.
class GameplayRegisteredObjectManager : public SingletonMono<GameplayRegisteredObjectManager, GameplayBehaviourBase> {
public:
    using ObjectSet = std::set<engine::Ref<GameplayRegisteredObject>>;

    ObjectSet StopUnregisterObjectHashSet;
    ObjectSet UnsetupUnregisterObjectHashSet;

    void Register(engine::Ref<GameplayRegisteredObject> go);
    void Unregister(engine::Ref<GameplayRegisteredObject> go);

    void Setup() override {}
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

    ENGINE_CLASS(GameplayRegisteredObjectManager, GameplayBehaviourBase)
};

}  // namespace vantric
