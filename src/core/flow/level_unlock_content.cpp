/*
 * Looks up unlockable content by ID and passes changes of the experience level on to its own
 * listeners.
 */
#include "core/flow/level_unlock_content.h"

namespace vantric {

ENGINE_DESCRIBE(LevelUnlockContentDataSO, ID, LevelRequirement)
ENGINE_DESCRIBE(LevelUnlockContentDataSOTemplate, Icon, Template)
ENGINE_DESCRIBE(LevelUnlockContentDataManager, DataList, GetDataByID)
ENGINE_DESCRIBE(LevelUnlockContentController, ExperienceLevelController, Data)

engine::Ref<LevelUnlockContentDataSO> LevelUnlockContentDataManager::GetDataByID(const std::string& id) const {
    // The first entry with the ID wins, so a later duplicate is never found. An unknown ID gives
    // null.
    const auto found = std::ranges::find_if(DataList, [&](auto data) { return data->ID == id; });
    return found == DataList.end() ? nullptr : *found;
}

void LevelUnlockContentController::BeforeFirstFrame() {
    ExperienceLevelController->OnCurrentLevelChanged.AddListener(
        this, [this](int levelIndex, float) { OnExperienceLevelChanged.Invoke(levelIndex); });
    // The listener above hears only later changes, so the starting level is announced by hand.
    OnExperienceLevelChanged.Invoke(ExperienceLevelController->CurrentLevelIndex());
}

}  // namespace vantric
