#pragma once

#include "engine/engine.h"

namespace vantric {

/// How gradients are laid out for a preview.
class CustomGradientPreviewData : public engine::Asset {
public:
    /// A template with a line renderer.
    engine::Ref<engine::SceneObject> GradientPreviewPrefab;
    engine::Vector2 Spacing{1.5f, 1.5f};

    /// The content file "CustomGradientPreviewData"; empty when it is missing or holds something else.
    static engine::Ref<CustomGradientPreviewData> Instance();
    static void Unload() { _instance = nullptr; }

private:
    static inline engine::Ref<CustomGradientPreviewData> _instance;

    ENGINE_CLASS(CustomGradientPreviewData, engine::Asset)
};

/// Shows gradients as a grid of coloured lines in front of the camera.
class CustomGradientLRDisplay : public engine::Component {
public:
    /// Makes one when the scene has none.
    static engine::Ref<CustomGradientLRDisplay> Instance();

    void PreviewGradientsInScene(const std::vector<engine::Gradient>& gradients);
    /// Destroys the display with all that it shows.
    void ClearPreview() { engine::Destroy(GetSceneObject()); }

private:
    void WhenDestroyed() override;

    static inline engine::Ref<CustomGradientLRDisplay> _instance;

    ENGINE_CLASS(CustomGradientLRDisplay, engine::Component)
};

}  // namespace vantric
