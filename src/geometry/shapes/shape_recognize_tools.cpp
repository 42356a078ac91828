/*
 * Points the raw image at the recogniser's texture after each update, because a change of grid
 * size replaces the texture with a new one.
 */
#include "geometry/shapes/shape_recognize_tools.h"

namespace vantric {

ENGINE_DESCRIBE(ShapeRecognizeTextureView, ENGINE_OWN(RawImage), TextureController)
ENGINE_DESCRIBE(ShapeRecognizeRecordController, TextureController, EditorDefaultSavePath, Record)

void ShapeRecognizeTextureView::BeforeFirstFrame() {
    TextureController->OnTextureUpdated.AddListener(this, [this] { RawImage->Texture = TextureController->Texture(); });
}

}  // namespace vantric
