#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// The experience that each level needs.
class ExperienceLevelDataManagerSOBase : public engine::Asset {
public:
    /// What must be gathered within `level` to reach the next.
    virtual int GetExperienceRequiredToReachLevel(int level) const = 0;

    ENGINE_CLASS(ExperienceLevelDataManagerSOBase, engine::Asset)
};

/// Thresholds from a list, whose last entry serves for all later levels.
class ExperienceLevelDataManagerSOList : public ExperienceLevelDataManagerSOBase {
public:
    std::vector<int> ExperienceLevelThresholdsList;

    int GetExperienceRequiredToReachLevel(int level) const override;

    ENGINE_CLASS(ExperienceLevelDataManagerSOList, ExperienceLevelDataManagerSOBase)
};

/// A stored experience level, apart from the level index, and the experience gathered within it.
class ExperienceLevelController : public SingletonMono<ExperienceLevelController> {
public:
    static constexpr std::string_view PPKEY_LEVEL = "ExperienceLevel_Level";
    static constexpr std::string_view PPKEY_EXPERIENCE = "ExperienceLevel_Experience";

    engine::Ref<ExperienceLevelDataManagerSOBase> DataManager;
    /// (level index, experience factor), for each level gained.
    SafeEvent<int, float> OnCurrentLevelChanged;
    /// The experience factor.
    SafeEvent<float> OnCurrentExperienceChanged;

    // The setters neither store nor raise anything.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    void SetCurrentLevelIndex(int levelIndex) { _currentLevelIndex = levelIndex; }
    int CurrentExperience() const { return _currentExperience; }
    void SetCurrentExperience(int experience) { _currentExperience = experience; }

    int CurrentLevelExperienceStart() const;
    int CurrentLevelExperienceEnd() const;
    /// How much of this level's threshold has been gathered.
    float CurrentExperienceFactor() const;

    /// The surplus of a level carries over. No level is ever lost.
    void AddExperience(int experience);
    void SaveData();
    void LoadData();
    void ResetSavedData();

private:
    void WhenCreated() override { LoadData(); }
    bool HasReachedNextLevel() const;

    int _currentLevelIndex = 0;
    int _currentExperience = 0;

    ENGINE_CLASS(ExperienceLevelController, engine::Component)
};

}  // namespace vantric
