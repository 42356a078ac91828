#pragma once

#include "engine/engine.h"

namespace vantric {

/// A reference shape: a square grid of cells, row by row from the bottom, where 0 is empty and 1 is ink.
class ShapeRecognizeDataSO : public engine::Asset {
public:
    /// What a recognition reports. The asset's own name is that of its file.
    std::string Name;
    std::vector<int> Pixels;
    /// How many cells are inked. Loading counts them.
    int PixelCount = 0;

    void CalculateCount();

private:
    void AfterLoad() override { CalculateCount(); }

    ENGINE_CLASS(ShapeRecognizeDataSO, engine::Asset)
};

}  // namespace vantric
