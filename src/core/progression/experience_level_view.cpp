#include "core/progression/experience_level_view.h"

namespace vantric {

ENGINE_DESCRIBE(ExperienceLevelView, Controller, TextCurrentLevel, TextNextLevel, Slider)

void ExperienceLevelView::BeforeFirstFrame() {
    Controller->OnCurrentLevelChanged.AddListener(this, &ExperienceLevelView::ShowLevel);
    Controller->OnCurrentExperienceChanged.AddListener(this, &ExperienceLevelView::ShowExperience);
    ShowLevel(Controller->CurrentLevelIndex(), Controller->CurrentExperienceFactor());
}

void ExperienceLevelView::ShowLevel(int levelIndex, float factor) {
    TextCurrentLevel->SetText(engine::ToText(engine::SaturatingAdd(levelIndex, 1)));
    TextNextLevel->SetText(engine::ToText(engine::SaturatingAdd(levelIndex, 2)));
    ShowExperience(factor);
}

}  // namespace vantric
