#pragma once

#include "engine/engine.h"

namespace vantric {

/// Switches a list of objects on or off, skipping those that are gone.
class ObjectActivateEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> SceneObjectList;

    void SetActive(bool value = true);
    void SetInactive() { SetActive(false); }
    void ToggleActive();

    ENGINE_CLASS(ObjectActivateEffect, engine::Component)
};

/// Enables or disables a list of components, skipping those that are gone.
class BehaviourEnableEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> BehaviourList;

    /// Acts on the listed components, and so hides the SetEnabled of this component itself.
    void SetEnabled(bool value = true);
    void SetDisabled() { SetEnabled(false); }
    void ToggleEnabled();

    ENGINE_CLASS(BehaviourEnableEffect, engine::Component)
};

/// Leaves exactly one of a list of objects active, picked at random.
class EnableRandomObject : public engine::Component {
public:
    bool ExecuteOnEnable = false;
    std::vector<engine::Ref<engine::SceneObject>> SceneObjectList;
    /// The last pick.
    engine::Ref<engine::SceneObject> EnabledObject;

    void Execute();

private:
    void WhenEnabled() override;

    ENGINE_CLASS(EnableRandomObject, engine::Component)
};

/// Each time it is enabled, leaves a random number of a list of objects active.
class EnableRandomObjectCount : public engine::Component {
public:
    /// The lowest and the highest number, both included.
    engine::Vector2Int CountToEnable{8, 10};
    std::vector<engine::Ref<engine::SceneObject>> ObjectList;

private:
    void WhenEnabled() override;

    ENGINE_CLASS(EnableRandomObjectCount, engine::Component)
};

}  // namespace vantric
