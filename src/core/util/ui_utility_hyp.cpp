/*
 * Attaches callbacks to pointer events, creating the button's event trigger when it has none.
 */
#include "core/util/ui_utility_hyp.h"

#include "core/util/mono_utility_hyp.h"

namespace vantric {

void UIUtilityHyp::AddEventType(engine::EventTrigger& trigger, engine::PointerEventKind kind, Callback callback) {
    trigger.Entries.push_back({kind});
    // The listener goes on the entry just pushed, so an earlier entry of the same kind is left as
    // it was.
    trigger.Entries.back().Callback.AddListener(std::move(callback));
}

void UIUtilityHyp::AddTriggerEventPointerDown(engine::Button& button, Callback action) {
    const auto trigger = MonoUtilityHyp::GetOrAddComponent<engine::EventTrigger>(button);
    AddEventType(*trigger, engine::PointerEventKind::PointerDown, std::move(action));
}

}  // namespace vantric
