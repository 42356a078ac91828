#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector.h"

namespace vantric {

/// Simplex noise in three dimensions.
class Noise {
public:
    static constexpr int RandomSize = 256;
    using Table = std::array<int, 2 * RandomSize>;

    explicit Noise(int seed = 0) { Randomize(seed); }

    /// Only the exclusive or of the seed's four bytes counts.
    void Randomize(int seed);
    /// Roughly in -1..1.
    float Evaluate(engine::Vector3 point) const;
    /// A permutation of 0..255, twice over.
    const Table& Permutation() const { return _random; }

    /// The whole part, less one for any negative number, a whole one too.
    static int FastFloor(double x);
    /// The lowest byte first.
    static std::array<uint8_t, 4> UnpackLittleUint32(int value);

private:
    using Cell = std::array<int, 3>;
    using Offset = std::array<double, 3>;

    /// What a corner of the simplex adds at an offset from it.
    double Contribution(Cell corner, Offset offset) const;

    Table _random;
};

}  // namespace vantric
