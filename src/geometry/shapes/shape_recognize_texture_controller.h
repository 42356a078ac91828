#pragma once

#include "engine/render/texture.h"
#include "geometry/shapes/shape_recognize_data_so.h"
#include "geometry/shapes/shape_recognize_input_controller.h"

namespace vantric {

/// Fits a drawing into a small grid, and finds the reference shape that agrees with it best, cell by cell.
class ShapeRecognizeTextureController : public engine::Component {
public:
    engine::Ref<ShapeRecognizeInputController> InputController;
    /// Not used.
    bool UseCenterOnTexture = false;
    /// Cells along a side.
    int TextureSize = 16;
    /// 1 inks single cells; any other value inks with `PixelPaddingArray`.
    int PixelPadding = 2;
    bool UseTexture = true;

    // What a cell scores that is inked in both, in the drawing only, in the reference only, and in neither.
    float TruePositiveMeasure = 1;
    float FalsePositiveMeasure = -0.5f;
    float FalseNegativeMeasure = -0.5f;
    float TrueNegativeMeasure = 0;
    /// A scan gives up at this share of the score of missing every cell. A negative one ends each scan at once.
    float QuitMeasureThresholdPercentage = -0.2f;
    float FinalMeasureThreshold = 0.5f;
    bool LogAllMeasurements = true;
    bool LogProcessingTime = true;
    std::vector<engine::Ref<ShapeRecognizeDataSO>> DataSOList;

    engine::SceneEvent<> OnTextureUpdated;
    /// The shape's name.
    StringEvent OnMeasureFinishSuccess;
    engine::SceneEvent<> OnMeasureFinishFail;

    std::vector<engine::Vector2Int> PixelPaddingArray{{0, 0}, {0, 1},  {0, -1}, {0, 2},  {0, -2}, {1, 0},  {-1, 0},
                                                      {2, 0}, {-2, 0}, {1, 1},  {1, -1}, {-1, 1}, {-1, -1}};
    // The box around the drawing, in pixels.
    engine::Vector2 CurrentMin;
    engine::Vector2 CurrentMax;
    /// Laid out as a reference's.
    std::vector<int> CurrentPixels;

    /// The grid as white on black.
    engine::Ref<engine::Texture> Texture() const { return _texture; }

    // What the input's events of these names call.
    void OnClear();
    void OnStrokeFinished(bool isNewShape);
    void OnStrokeCalculate();

    /// Inks the strokes into an empty grid, as large as they fit, from its lower left.
    void ProcessStrokes();
    /// Gives the grid its size, and empties it for a new shape. Throws for a `TextureSize` that no texture can have.
    void UpdatePixelArray(bool isNewShape);
    void UpdateTexture();
    // Cells outside the grid are left out.
    void SetPixel(int x, int y);
    void BresenhamLine(int x, int y, int x2, int y2);

private:
    void BeforeFirstFrame() override;
    void WhenDestroyed() override { engine::Destroy(_texture); }
    void MeasureStrokes();
    engine::Vector2Int CellOf(engine::Vector2 point) const;
    void InkCell(int x, int y);
    float Measure(const ShapeRecognizeDataSO& reference) const;
    void Report(const std::vector<float>& measures);
    std::string Summary(const std::vector<float>& measures, size_t best, float bestMeasure) const;

    std::vector<std::vector<engine::Vector2>> _currentStrokeList;
    engine::Ref<engine::Texture> _texture;

    ENGINE_CLASS(ShapeRecognizeTextureController, engine::Component)
};

}  // namespace vantric
