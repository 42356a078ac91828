/*
 * Recognises a drawing by comparing its inked grid with those of reference shapes. From the first
 * frame on it listens to the input controller: each finished stroke is copied into a list, and a
 * request to calculate runs the whole chain. That chain measures the box around all strokes, draws
 * them as lines into CurrentPixels, refreshes the texture, scores each reference and reports the
 * best. The steps share CurrentPixels and the box, so the box must be measured before a point is
 * turned into a cell, and the grid sized before it is inked or read.
 */
#include "geometry/shapes/shape_recognize_texture_controller.h"

#include <chrono>

namespace vantric {
namespace {

using engine::Format;
using engine::Quoted;
using engine::Vector2;
using engine::Vector2Int;

// Squared this is 67,108,864, so cell counts and indices fit an int.
constexpr int LargestGrid = 8192;

int SignOf(int64_t value) {
    return (value > 0) - (value < 0);
}

const std::string& FileOf(const engine::Asset& asset) {
    return asset.Name();
}

}  // namespace

ENGINE_DESCRIBE(ShapeRecognizeTextureController, InputController, UseCenterOnTexture, TextureSize, PixelPadding,
                UseTexture, TruePositiveMeasure, FalsePositiveMeasure, FalseNegativeMeasure, TrueNegativeMeasure,
                QuitMeasureThresholdPercentage, FinalMeasureThreshold, LogAllMeasurements, LogProcessingTime,
                DataSOList, OnTextureUpdated, OnMeasureFinishSuccess, OnMeasureFinishFail, Texture, PixelPaddingArray,
                CurrentMin, CurrentMax, CurrentPixels, OnClear, OnStrokeFinished, OnStrokeCalculate, ProcessStrokes,
                UpdatePixelArray, UpdateTexture, SetPixel, BresenhamLine)

void ShapeRecognizeTextureController::OnClear() {
    // Only the grid is emptied. The strokes stay listed until the first stroke of a new shape
    // replaces them.
    UpdatePixelArray(true);
    UpdateTexture();
}

void ShapeRecognizeTextureController::OnStrokeFinished(bool isNewShape) {
    const std::vector<Vector2>& stroke = InputController->CurrentPointList;
    if (stroke.size() < 2) return engine::Log::Warning("Stroke with < 2 points - ignored", this);
    if (isNewShape) _currentStrokeList.clear();
    // Stores a copy of the points, so the input can empty its own list for the next stroke.
    _currentStrokeList.push_back(stroke);
}

void ShapeRecognizeTextureController::OnStrokeCalculate() {
    // Gives the grid its size even when there are no strokes and ProcessStrokes returns early.
    UpdatePixelArray(false);
    ProcessStrokes();
    UpdateTexture();

    const auto start = std::chrono::steady_clock::now();
    std::vector<float> measures;
    // One score for each reference, in list order, so that an index into the scores also finds its
    // shape. The time taken covers this loop only, not the drawing.
    for (const engine::Ref<ShapeRecognizeDataSO> reference : DataSOList) measures.push_back(Measure(*reference));
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    if (LogProcessingTime) engine::Log::Info("Processing time = " + engine::ToFixed(taken.count(), 3) + "ms", this);
    Report(measures);
}

void ShapeRecognizeTextureController::ProcessStrokes() {
    if (_currentStrokeList.empty()) return engine::Log::Warning("No strokes", this);
    UpdatePixelArray(true);
    // CellOf reads the box that this sets, so it has to run before the lines are drawn.
    MeasureStrokes();
    for (const std::vector<Vector2>& stroke : _currentStrokeList) {
        // Starts at 1 because each line joins a point to the one before it: five points give four
        // lines.
        for (size_t i = 1; i < stroke.size(); ++i) {
            const Vector2Int from = CellOf(stroke[i - 1]);
            const Vector2Int to = CellOf(stroke[i]);
            BresenhamLine(from.x, from.y, to.x, to.y);
        }
    }
}

void ShapeRecognizeTextureController::UpdatePixelArray(bool isNewShape) {
    // Checked before the multiplication below, which a larger side could overflow.
    if (TextureSize < 1 || TextureSize > LargestGrid) throw engine::Error(Format("TextureSize is {0}", TextureSize));
    const int cellCount = TextureSize * TextureSize;
    // A changed TextureSize empties the grid too, since the old cells would land in other rows.
    if (isNewShape || std::ssize(CurrentPixels) != cellCount) CurrentPixels.assign(cellCount, 0);
}

void ShapeRecognizeTextureController::UpdateTexture() {
    if (!UseTexture) return;
    UpdatePixelArray(false);
    if (!_texture || _texture->Width() != TextureSize) {
        engine::Destroy(_texture);
        _texture = engine::CreateAsset<engine::Texture>(Vector2Int{TextureSize, TextureSize});
        _texture->Filter = engine::TextureFilter::Point;
    }
    for (int cell = 0; cell < std::ssize(CurrentPixels); ++cell) {
        const engine::Color color = CurrentPixels[cell] != 0 ? engine::Color::White : engine::Color::Black;
        // Cells run row by row: with a side of 16, cell 35 is x 3, y 2.
        _texture->SetPixel(cell % TextureSize, cell / TextureSize, color);
    }
    OnTextureUpdated.Invoke();
}

void ShapeRecognizeTextureController::SetPixel(int x, int y) {
    UpdatePixelArray(false);
    if (PixelPadding == 1) return InkCell(x, y);
    for (const Vector2Int offset : PixelPaddingArray) {
        // Saturating keeps a coordinate near the limits of int from wrapping round; InkCell then
        // drops it as outside.
        InkCell(engine::SaturatingAdd(x, offset.x), engine::SaturatingAdd(y, offset.y));
    }
}

// Steps one cell at a time along the longer side, and moves diagonally whenever the drift has
// gathered a full long side. From (0, 0) to (4, 2) the drift starts at 2 and the cells are (0, 0),
// (1, 1), (2, 1), (3, 2) and (4, 2).
void ShapeRecognizeTextureController::BresenhamLine(int x, int y, int x2, int y2) {
    // In 64 bits, since the difference of two ints may not fit an int.
    const int64_t width = int64_t{x2} - x;
    const int64_t height = int64_t{y2} - y;
    const bool isSteep = std::abs(height) >= std::abs(width);
    const int64_t longSide = std::abs(isSteep ? height : width);
    const int64_t shortSide = std::abs(isSteep ? width : height);
    const Vector2Int diagonal{SignOf(width), SignOf(height)};
    const Vector2Int straight = isSteep ? Vector2Int{0, diagonal.y} : Vector2Int{diagonal.x, 0};

    Vector2Int cell{x, y};
    SetPixel(x, y);
    int64_t drift = longSide / 2;
    // When both ends are the same cell this never runs, so the remainder is not taken by zero and
    // the one cell is already inked.
    for (int64_t i = 0; i < longSide; ++i) {
        drift += shortSide;
        cell = cell + (drift >= longSide ? diagonal : straight);
        drift %= longSide;
        SetPixel(cell.x, cell.y);
    }
}

void ShapeRecognizeTextureController::BeforeFirstFrame() {
    InputController->OnClear.AddListener(this, &ShapeRecognizeTextureController::OnClear);
    InputController->OnStrokeFinished.AddListener(this, &ShapeRecognizeTextureController::OnStrokeFinished);
    InputController->OnStrokeCalculate.AddListener(this, &ShapeRecognizeTextureController::OnStrokeCalculate);
}

void ShapeRecognizeTextureController::MeasureStrokes() {
    // Needs at least one stroke with a point. ProcessStrokes returns early on an empty list, and
    // OnStrokeFinished takes only strokes of two points or more.
    CurrentMin = _currentStrokeList.front().front();
    CurrentMax = CurrentMin;
    for (const std::vector<Vector2>& stroke : _currentStrokeList) {
        for (const Vector2 point : stroke) {
            CurrentMin = {std::min(CurrentMin.x, point.x), std::min(CurrentMin.y, point.y)};
            CurrentMax = {std::max(CurrentMax.x, point.x), std::max(CurrentMax.y, point.y)};
        }
    }
}

Vector2Int ShapeRecognizeTextureController::CellOf(Vector2 point) const {
    // Both axes are scaled by the longer side, which keeps the drawing's proportions. In a 200 by
    // 100 box on a grid of 16, the upper right corner becomes cell (15, 7), as half of 15 is
    // rounded down.
    const float side = std::max(CurrentMax.x - CurrentMin.x, CurrentMax.y - CurrentMin.y);
    const auto cellAt = [&](float offset) {
        return engine::FloorToInt(engine::InverseLerp(0, side, offset) * static_cast<float>(TextureSize - 1));
    };
    return {cellAt(point.x - CurrentMin.x), cellAt(point.y - CurrentMin.y)};
}

void ShapeRecognizeTextureController::InkCell(int x, int y) {
    // Each axis is tested by itself, because x 16 in row 0 of a 16 grid would otherwise ink the
    // first cell of row 1.
    if (x >= 0 && x < TextureSize && y >= 0 && y < TextureSize) CurrentPixels[x + y * TextureSize] = 1;
}

float ShapeRecognizeTextureController::Measure(const ShapeRecognizeDataSO& reference) const {
    if (reference.Pixels.size() != CurrentPixels.size() || reference.PixelCount <= 0) return 0;
    // The first index tells whether the drawing has ink in the cell, the second whether the
    // reference has.
    const float scores[2][2] = {{TrueNegativeMeasure, FalseNegativeMeasure},
                                {FalsePositiveMeasure, TruePositiveMeasure}};
    const float hopeless =
        FalseNegativeMeasure * QuitMeasureThresholdPercentage * static_cast<float>(CurrentPixels.size());
    float sum = 0;
    for (size_t cell = 0; cell < CurrentPixels.size(); ++cell) {
        sum += scores[CurrentPixels[cell] != 0][reference.Pixels[cell] != 0];
        if (sum <= hopeless) break;
    }
    // Divided by the reference's ink, so that large and small shapes compare. After a full scan at
    // 1 and -0.5 a cell, 40 matched cells of 40 with 10 stray ones score (40 - 5) / 40 = 0.875.
    return sum / static_cast<float>(reference.PixelCount);
}

void ShapeRecognizeTextureController::Report(const std::vector<float>& measures) {
    size_t best = 0;
    float bestMeasure = 0;
    for (size_t i = 0; i < measures.size(); ++i) {
        // Only a score above 0 can take the lead, a tie keeps the earlier shape, and a NaN is
        // passed over.
        if (!(measures[i] > bestMeasure)) continue;
        best = i;
        bestMeasure = measures[i];
    }
    // Worded first, since a listener may change the list.
    const std::string summary = LogAllMeasurements ? Summary(measures, best, bestMeasure) : "";
    if (!measures.empty() && bestMeasure >= FinalMeasureThreshold) {
        OnMeasureFinishSuccess.Invoke(DataSOList[best]->Name);
    } else {
        engine::Log::Warning("OnMeasureFinishFail", this);
        OnMeasureFinishFail.Invoke();
    }
    if (!summary.empty()) engine::Log::Info(summary, this);
}

std::string ShapeRecognizeTextureController::Summary(const std::vector<float>& measures, size_t best,
                                                     float bestMeasure) const {
    std::string text;
    // Without references, the best index points at nothing.
    if (!measures.empty()) {
        const ShapeRecognizeDataSO& winner = *DataSOList[best];
        text =
            Format("Best measure: {0} shape={1} file={2}\n", bestMeasure, Quoted(winner.Name), Quoted(FileOf(winner)));
    }
    text += "All measures:";
    for (size_t i = 0; i < measures.size(); ++i) {
        text += Format("\n[{0}] shape={1} file = {2} measure={3}", i, Quoted(DataSOList[i]->Name),
                       Quoted(FileOf(*DataSOList[i])), engine::ToFixed(measures[i], 4));
    }
    return text;
}

}  // namespace vantric
