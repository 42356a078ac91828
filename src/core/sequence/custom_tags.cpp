/*
 * Gathers the tags of the sources it finds into a set, then switches each entry's objects by
 * whether the set holds one of its tags. Setup and the change to the menu state apply this at
 * once, while Unsetup starts a routine that waits a frame first.
 */
#include "core/sequence/custom_tags.h"

#include <set>

#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(CustomTagSource, CustomTag, _customTag)
ENGINE_DESCRIBE(CustomTagObjectActiveController::CustomTagObjectData, TagsRequiredList, ObjectList)
ENGINE_DESCRIBE(CustomTagObjectActiveController, Instance, Apply, _tagObjectDataList)

void CustomTagObjectActiveController::Apply() {
    std::set<std::string> present;
    for (const auto source : FindAllStaying<CustomTagSource>()) present.insert(source->CustomTag());
    const auto isPresent = [&](const std::string& tag) { return present.contains(tag); };
    // An entry without tags switches its objects off, since any_of over an empty list is false. An
    // object listed in two entries follows the later one.
    for (const auto& data : _tagObjectDataList) data.SetActive(std::ranges::any_of(data.TagsRequiredList, isPresent));
}

void CustomTagObjectActiveController::WhenCreated() {
    GameplayManager::Instance()->OnGameStateChanged.AddListener(
        this, &CustomTagObjectActiveController::HandleGameStateChanged);
}

void CustomTagObjectActiveController::HandleGameStateChanged(engine::Ref<State> oldState, engine::Ref<State> newState) {
    if (newState.As<GameStateMenu>() && (!oldState || oldState.As<GameStatePostOver>())) Apply();
}

engine::Routine CustomTagObjectActiveController::ApplyCRT() {
    // By then the old level's objects are gone.
    co_await engine::NextFrame();
    Apply();
}

}  // namespace vantric
