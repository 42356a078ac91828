/*
 * Routes requests to animate a character from its ID to its animator, and announces each one by
 * name. The registry finds the AnimatorID, which drives the animator and then raises OnPlay or
 * OnTrigger. The activation component listens to both events and switches its objects by the name
 * it receives.
 */
#include "core/sequence/animator_id.h"

namespace vantric {

ENGINE_DESCRIBE(AnimatorID, OnPlay, OnTrigger, ID, Animator, Play, Trigger, _id, ENGINE_OWN(_animator))
ENGINE_DESCRIBE(AnimatorIDMainController, Instance, Register, Unregister, GetAnimatorID, Play)
ENGINE_DESCRIBE(AnimatorIDStringObjectActivation::Data, ContainedString, ObjectsToActivateList, ObjectsToDeactivateList)
ENGINE_DESCRIBE(AnimatorIDStringObjectActivation, ENGINE_OWN_OR_CHILD(_animatorID), _animationDataList)

void AnimatorID::Play(std::string animationID, int animationLayerIndex) {
    _animator->Play(animationID, animationLayerIndex);
    // The name is moved away only here, after the animator has used it.
    OnPlay.Invoke(std::move(animationID));
}

void AnimatorID::Trigger(std::string triggerID) {
    _animator->SetTrigger(triggerID);
    OnTrigger.Invoke(std::move(triggerID));
}

bool AnimatorIDMainController::Play(std::string_view characterID, const std::string& animationID, bool isTrigger,
                                    int animationLayerIndex) {
    const auto character = GetAnimatorID(characterID);
    if (!character) return false;
    if (isTrigger) {
        // A trigger has no layer, so the layer index is ignored here.
        character->Trigger(animationID);
    } else {
        character->Play(animationID, animationLayerIndex);
    }
    return true;
}

void AnimatorIDStringObjectActivation::WhenEnabled() {
    // It goes on listening while disabled, so an earlier subscription may still be there.
    for (StringEvent* event : {&_animatorID->OnPlay, &_animatorID->OnTrigger}) {
        event->RemoveListener(this, &AnimatorIDStringObjectActivation::HandleAnimation);
        event->AddListener(this, &AnimatorIDStringObjectActivation::HandleAnimation);
    }
}

void AnimatorIDStringObjectActivation::HandleAnimation(const std::string& name) {
    for (const Data& data : _animationDataList) {
        // With "Run" as the text, "RunFast" turns the first list on and the second off, and "Idle"
        // does the reverse. Each name is applied to every entry in order, so for an object in
        // several entries the last one decides.
        const bool isContained = name.find(data.ContainedString) != std::string::npos;
        SetAllActive(data.ObjectsToActivateList, isContained);
        SetAllActive(data.ObjectsToDeactivateList, !isContained);
    }
}

}  // namespace vantric
