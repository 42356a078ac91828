#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "core/flow/state.h"
#include "core/services/singleton_mono.h"
#include "core/util/object_lists.h"

namespace vantric {

/// Says that a tag is present in the scene, as long as its object is active.
class CustomTagSource : public engine::Component {
public:
    const std::string& CustomTag() const { return _customTag; }

private:
    std::string _customTag;

    ENGINE_CLASS(CustomTagSource, engine::Component)
};

/// Switches objects on and off by the tags that are present, whenever the level may have changed.
class CustomTagObjectActiveController : public SingletonMono<CustomTagObjectActiveController, GameplayBehaviourBase> {
public:
    /// Objects that are on while any one of the tags is present.
    struct CustomTagObjectData {
        std::vector<std::string> TagsRequiredList;
        SceneObjectList ObjectList;

        void SetActive(bool value) const { SetAllActive(ObjectList, value); }

        ENGINE_STRUCT(CustomTagObjectData)
    };

    void Apply();
    void Setup() override { Apply(); }
    void Unsetup(bool /*isQuittingGameplay*/) override { StartRoutine("ApplyCRT", ApplyCRT()); }

private:
    void WhenCreated() override;
    void HandleGameStateChanged(engine::Ref<State> oldState, engine::Ref<State> newState);
    engine::Routine ApplyCRT();

    std::vector<CustomTagObjectData> _tagObjectDataList;

    ENGINE_CLASS(CustomTagObjectActiveController, GameplayBehaviourBase)
};

}  // namespace vantric
