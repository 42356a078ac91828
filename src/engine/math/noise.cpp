#include "engine/math/noise.h"

#include "engine/math/random.h"

namespace engine {
namespace {

/// The height, at an offset from a lattice point, of the slope that the point stands for.
float SlopeHeight(uint32_t column, uint32_t row, Vector2 offset) {
    const float angle = RandomSource(uint64_t{column} << 32 | row).Range(0.f, 2 * Pi);
    return Dot({std::cos(angle), std::sin(angle)}, offset);
}

/// Flat to the second derivative at both ends, so that the lattice does not show.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float GradientNoise(float x, float y) {
    const auto column = static_cast<uint32_t>(FloorToInt(x));
    const auto row = static_cast<uint32_t>(FloorToInt(y));
    const Vector2 inCell{x - std::floor(x), y - std::floor(y)};
    const auto alongRow = [&](uint32_t atRow, Vector2 offset) {
        return Lerp(SlopeHeight(column, atRow, offset), SlopeHeight(column + 1, atRow, offset - Vector2::Right),
                    Fade(inCell.x));
    };
    const float height = Lerp(alongRow(row, inCell), alongRow(row + 1, inCell - Vector2::Up), Fade(inCell.y));
    // Unit slopes reach half the square root of 2 at most.
    return Clamp01(0.5f + height / std::numbers::sqrt2_v<float>);
}

}  // namespace engine
