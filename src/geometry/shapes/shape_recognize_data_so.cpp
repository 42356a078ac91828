/*
 * Counts the inked cells as all cells less the zeros, so any other value counts as ink.
 */
#include "geometry/shapes/shape_recognize_data_so.h"

namespace vantric {

ENGINE_DESCRIBE(ShapeRecognizeDataSO, Name, Pixels, PixelCount, CalculateCount)

void ShapeRecognizeDataSO::CalculateCount() {
    PixelCount = static_cast<int>(std::ssize(Pixels) - std::ranges::count(Pixels, 0));
}

}  // namespace vantric
