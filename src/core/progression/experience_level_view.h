#pragma once

#include "core/progression/experience_level_controller.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace vantric {

/// Shows the experience level, the next one, and the progress between them.
class ExperienceLevelView : public engine::Component {
public:
    engine::Ref<ExperienceLevelController> Controller;
    engine::Ref<engine::MeshText> TextCurrentLevel;
    engine::Ref<engine::MeshText> TextNextLevel;
    engine::Ref<engine::Slider> Slider;

private:
    void BeforeFirstFrame() override;
    void ShowLevel(int levelIndex, float factor);
    void ShowExperience(float factor) { Slider->SetValue(factor); }

    ENGINE_CLASS(ExperienceLevelView, engine::Component)
};

}  // namespace vantric
