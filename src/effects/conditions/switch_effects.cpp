/*
 * Switches listed objects and components on or off, either all alike, each to its opposite, or by
 * random choice. The random pickers can run on enabling, and both set the state of the whole list,
 * so earlier picks do not linger.
 */
#include "effects/conditions/switch_effects.h"

#include <functional>

#include "core/services/common_tool.h"
#include "core/util/list_utility_hyp.h"
#include "core/util/vector_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(ObjectActivateEffect, SceneObjectList, ENGINE_OVERLOAD(SetActive), ENGINE_OVERLOAD(SetActive, bool),
                SetInactive, ToggleActive)
ENGINE_DESCRIBE(BehaviourEnableEffect, BehaviourList, ENGINE_OVERLOAD(SetEnabled), ENGINE_OVERLOAD(SetEnabled, bool),
                SetDisabled, ToggleEnabled)
ENGINE_DESCRIBE(EnableRandomObject, ExecuteOnEnable, SceneObjectList, EnabledObject, Execute)
ENGINE_DESCRIBE(EnableRandomObjectCount, CountToEnable, ObjectList)

void ObjectActivateEffect::SetActive(bool value) {
    for (const auto object : SceneObjectList) CommonTool::SetActive(object, value);
}

void ObjectActivateEffect::ToggleActive() {
    for (const auto object : SceneObjectList) {
        // Each object flips from its own state, so a list of on and off becomes off and on.
        if (object) object->SetActive(!object->IsActiveSelf());
    }
}

void BehaviourEnableEffect::SetEnabled(bool value) {
    for (const auto component : BehaviourList) {
        if (component) component->SetEnabled(value);
    }
}

void BehaviourEnableEffect::ToggleEnabled() {
    for (const auto component : BehaviourList) {
        if (component) component->SetEnabled(!component->IsEnabled());
    }
}

void EnableRandomObject::Execute() {
    // With an empty list, EnabledObject keeps its earlier pick.
    if (SceneObjectList.empty()) return;
    EnabledObject = ListUtilityHyp::GetAtRandomIndex(SceneObjectList);
    for (const auto object : SceneObjectList) CommonTool::SetActive(object, object == EnabledObject);
}

void EnableRandomObject::WhenEnabled() {
    if (ExecuteOnEnable) Execute();
}

void EnableRandomObjectCount::WhenEnabled() {
    for (const auto object : ObjectList) CommonTool::SetActive(object, false);
    // The draw removes entries, so it works on a copy and leaves ObjectList whole for the next
    // enabling.
    auto remaining = ObjectList;
    // Null references go first, because the loop dereferences each drawn entry without a check.
    std::erase_if(remaining, std::logical_not());
    // If 8 is drawn but six entries remain, the loop ends after six.
    for (int left = VectorUtilityHyp::Random(CountToEnable, true); left > 0 && !remaining.empty(); --left) {
        ListUtilityHyp::RemoveAtRandomIndexAndReturn(remaining)->SetActive(true);
    }
}

}  // namespace vantric
