#pragma once

#include "core/events/value_events.h"
#include "core/sequence/id_registry.h"
#include "core/util/object_lists.h"
#include "engine/animation/animator.h"

namespace vantric {

class AnimatorIDMainController;

/// Lets a character be animated by ID, and announces what it is asked to play.
class AnimatorID : public IDComponent<AnimatorID, AnimatorIDMainController> {
public:
    StringEvent OnPlay;
    StringEvent OnTrigger;

    engine::Ref<engine::Animator> Animator() const { return _animator; }
    void Play(std::string animationID, int animationLayerIndex);
    void Trigger(std::string triggerID);

private:
    engine::Ref<engine::Animator> _animator;

    ENGINE_CLASS(AnimatorID, engine::Component)
};

/// The scene's characters by ID.
class AnimatorIDMainController : public IDRegistry<AnimatorIDMainController, AnimatorID> {
public:
    engine::Ref<AnimatorID> GetAnimatorID(std::string_view characterID) const {
        return FindOrReport(characterID, "CharacterID");
    }

    /// An unknown ID is an error, and gives false.
    bool Play(std::string_view characterID, const std::string& animationID, bool isTrigger, int animationLayerIndex);

    ENGINE_CLASS(AnimatorIDMainController, engine::Component)
};

/// Shows and hides objects, such as props, by the name of what an AnimatorID plays or triggers.
class AnimatorIDStringObjectActivation : public engine::Component {
public:
    /// What is on and off while the name holds a text. For any other name it is the other way round.
    struct Data {
        std::string ContainedString;
        SceneObjectList ObjectsToActivateList;
        SceneObjectList ObjectsToDeactivateList;

        ENGINE_STRUCT(Data)
    };

private:
    void WhenEnabled() override;
    void HandleAnimation(const std::string& name);

    engine::Ref<AnimatorID> _animatorID;
    std::vector<Data> _animationDataList;

    ENGINE_CLASS(AnimatorIDStringObjectActivation, engine::Component)
};

}  // namespace vantric
