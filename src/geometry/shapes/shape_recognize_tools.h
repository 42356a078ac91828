#pragma once

#include "engine/canvas/image.h"
#include "geometry/shapes/shape_recognize_texture_controller.h"

namespace vantric {

/// Shows the recogniser's grid.
class ShapeRecognizeTextureView : public engine::Component {
public:
    engine::Ref<engine::RawImage> RawImage;
    engine::Ref<ShapeRecognizeTextureController> TextureController;

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(ShapeRecognizeTextureView, engine::Component)
};

/// Where an editor records a drawing as a new reference shape. In the game it does nothing.
class ShapeRecognizeRecordController : public engine::Component {
public:
    engine::Ref<ShapeRecognizeTextureController> TextureController;
    std::string EditorDefaultSavePath = "content/shapes";

    void Record() {}

    ENGINE_CLASS(ShapeRecognizeRecordController, engine::Component)
};

}  // namespace vantric
