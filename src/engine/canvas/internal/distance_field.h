#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// One byte for each pixel, in rows from the bottom.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Vector2Int size) : Size(size), Pixels(static_cast<size_t>(size.x) * size.y) {}

    uint8_t& At(int x, int y) { return Pixels[y * Size.x + x]; }
    uint8_t At(int x, int y) const { return Pixels[y * Size.x + x]; }

    Vector2Int Size;
    std::vector<uint8_t> Pixels;
};

/// The signed distance to a shape's edge, on a grid `reduction` times coarser and with a margin of `spread` all round.
/// The edge is at one half; 0 is `spread` pixels outside and 1 as far inside.
Bitmap MakeDistanceField(const Bitmap& coverage, int reduction, int spread);

}  // namespace engine
