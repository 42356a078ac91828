#include "core/progression/experience_level_controller.h"

#include "engine/device/store.h"

namespace vantric {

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
    _currentLevelIndex = engine::Store::GetInt(PPKEY_LEVEL);
    _currentExperience = engine::Store::GetInt(PPKEY_EXPERIENCE);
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
