#include "core/progression/experience_level_controller.h"

#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {

namespace {

const DeclaredStoredRanges ranges{{ExperienceLevelController::PPKEY_LEVEL, {0}}};

}  // namespace

ENGINE_DESCRIBE(ExperienceLevelDataManagerSOBase, GetExperienceRequiredToReachLevel)
ENGINE_DESCRIBE(ExperienceLevelDataManagerSOList, ExperienceLevelThresholdsList)
ENGINE_DESCRIBE(ExperienceLevelController, Instance, DataManager, CurrentLevelIndex, CurrentExperience,
                CurrentLevelExperienceStart, CurrentLevelExperienceEnd, CurrentExperienceFactor, AddExperience,
                SaveData, LoadData, ResetSavedData)

int ExperienceLevelDataManagerSOList::GetExperienceRequiredToReachLevel(int level) const {
    const auto& thresholds = ExperienceLevelThresholdsList;
    if (level < 0 || thresholds.empty()) return 0;
    return level < std::ssize(thresholds) ? thresholds[level] : thresholds.back();
}

int ExperienceLevelController::CurrentLevelExperienceStart() const {
    return DataManager->GetExperienceRequiredToReachLevel(engine::SaturatingAdd(_currentLevelIndex, -1));
}

int ExperienceLevelController::CurrentLevelExperienceEnd() const {
    return DataManager->GetExperienceRequiredToReachLevel(_currentLevelIndex);
}

float ExperienceLevelController::CurrentExperienceFactor() const {
    const int threshold = CurrentLevelExperienceEnd();
    return threshold < 1 ? 0 : static_cast<float>(_currentExperience) / static_cast<float>(threshold);
}

void ExperienceLevelController::AddExperience(int experience) {
    _currentExperience = engine::SaturatingAdd(_currentExperience, experience);
    while (HasReachedNextLevel()) {
        _currentExperience -= CurrentLevelExperienceEnd();
        _currentLevelIndex = engine::SaturatingAdd(_currentLevelIndex, 1);
        SaveData();
        OnCurrentLevelChanged.Invoke(_currentLevelIndex, CurrentExperienceFactor());
    }
    SaveData();
    OnCurrentExperienceChanged.Invoke(CurrentExperienceFactor());
}

void ExperienceLevelController::SaveData() {
    engine::Store::SetInt(PPKEY_EXPERIENCE, _currentExperience);
    engine::Store::SetInt(PPKEY_LEVEL, _currentLevelIndex);
    engine::Store::Save();
}

void ExperienceLevelController::LoadData() {
    _currentLevelIndex = ReadStoredInt(PPKEY_LEVEL, 0);
    // A level is left as soon as its experience reaches the threshold. A negative amount may lower it any way.
    const int threshold = DataManager ? CurrentLevelExperienceEnd() : 0;
    const int most = threshold >= 1 ? threshold - 1 : std::numeric_limits<int>::max();
    _currentExperience = ReadStoredInt(PPKEY_EXPERIENCE, 0, std::numeric_limits<int>::min(), most);
}

void ExperienceLevelController::ResetSavedData() {
    _currentLevelIndex = 0;
    _currentExperience = 0;
    SaveData();
}

bool ExperienceLevelController::HasReachedNextLevel() const {
    const int threshold = CurrentLevelExperienceEnd();
    return threshold >= 1 && _currentExperience >= threshold;
}

}  // namespace vantric
