#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"

namespace vantric {

/// Shows the level's progress as a bar and a percentage.
class ProgressView : public engine::Component {
public:
    engine::Ref<engine::Slider> ProgressSlider;
    // The first of these that is on an active object is written.
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::MeshText> ProgressText_Mesh;
    bool UseSmoothedProgressDisplay = false;
    /// Smooths at an even pace, a whole bar a second, in place of easing by `LerpSpeed`.
    bool UseDeltaUpdatePerFrame = false;
    float LerpSpeed = 5;

    void SetProgressSliderActive(bool isActive) { ProgressSlider->GetSceneObject().SetActive(isActive); }
    /// Shows a value at once.
    void UpdateProgressUI(float t);
    void OnProgressUpdateListener(float value);

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;

    float _targetValue = 0;

    ENGINE_CLASS(ProgressView, engine::Component)
};

}  // namespace vantric
