#include "geometry/lines/custom_gradient_lr_display.h"

#include "core/services/camera_manager.h"
#include "engine/render/ribbon_renderer.h"
#include "geometry/curves/sampling.h"

namespace vantric {
namespace {

void Show(const engine::Gradient& gradient, engine::LineRenderer& line) {
    line.ColorGradient = gradient;
    const int keyCount = static_cast<int>(gradient.ColorKeys().size());
    if (keyCount > 2) line.Positions = SampleEvenly(keyCount, [](float t) { return engine::Vector3{0, t - 0.5f, 0}; });
}

void FrameGrid(engine::Camera& camera, float height) {
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = engine::Color::Black;
    camera.Orthographic = true;
    camera.OrthographicSize = std::ceil(height) / 2;
}

}  // namespace

ENGINE_DESCRIBE(CustomGradientPreviewData, GradientPreviewPrefab, Spacing, Instance, Unload)
ENGINE_DESCRIBE(CustomGradientLRDisplay, Instance, PreviewGradientsInScene, ClearPreview)

engine::Ref<CustomGradientPreviewData> CustomGradientPreviewData::Instance() {
    if (!_instance) {
        _instance =
            engine::Content::TryLoad<engine::Object>("CustomGradientPreviewData").As<CustomGradientPreviewData>();
    }
    return _instance;
}

engine::Ref<CustomGradientLRDisplay> CustomGradientLRDisplay::Instance() {
    if (!_instance) _instance = engine::FindFirst<CustomGradientLRDisplay>();
    if (!_instance) {
        _instance = engine::SceneObject::Create("CustomGradientLRDisplay")->AddComponent<CustomGradientLRDisplay>();
    }
    return _instance;
}

void CustomGradientLRDisplay::PreviewGradientsInScene(const std::vector<engine::Gradient>& gradients) {
    const engine::Vector2 spacing = CustomGradientPreviewData::Instance()->Spacing;
    const auto lineTemplate = CustomGradientPreviewData::Instance()->GradientPreviewPrefab;
    CustomGradientPreviewData::Unload();

    const int columns = engine::CeilToInt(std::sqrt(static_cast<float>(gradients.size())));
    const float middle = static_cast<float>(columns - 1) / 2;
    for (int i = 0; i < std::ssize(gradients); ++i) {
        const engine::Vector2 cell{static_cast<float>(i % columns) - middle, middle - static_cast<float>(i / columns)};
        const engine::Vector3 position = GetTransform().Position() + ToVector3(Scale(cell, spacing));
        const auto preview = engine::Instantiate(lineTemplate, position, engine::Quaternion::Identity, GetTransform());
        Show(gradients[i], *preview->GetComponent<engine::LineRenderer>());
    }
    FrameGrid(*CameraManager::Instance()->Camera, spacing.y * static_cast<float>(columns));
}

void CustomGradientLRDisplay::WhenDestroyed() {
    engine::Log::Info("The gradient display was destroyed.", this);
    _instance = nullptr;
}

}  // namespace vantric
