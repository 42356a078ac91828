/*
 * Evaluates simplex noise: skewing space lets the simplex around a point be found from whole
 * parts, and its four corners each add a gradient term that fades with distance. Randomize fills
 * the table through which Contribution hashes a corner to its gradient, and the constructor calls
 * it, so Evaluate finds the table ready. Evaluation only reads that table, so the same seed and
 * point give the same value.
 */
#include "geometry/meshes/noise.h"

namespace vantric {
namespace {

// clang-format off
constexpr std::array<uint8_t, Noise::RandomSize> Source = {
    151, 160, 137, 91, 90, 15, 131, 13, 201, 95, 96, 53, 194, 233, 7, 225, 140, 36, 103, 30, 69, 142, 8, 99, 37, 240,
    21, 10, 23, 190, 6, 148, 247, 120, 234, 75, 0, 26, 197, 62, 94, 252, 219, 203, 117, 35, 11, 32, 57, 177, 33, 88,
    237, 149, 56, 87, 174, 20, 125, 136, 171, 168, 68, 175, 74, 165, 71, 134, 139, 48, 27, 166, 77, 146, 158, 231, 83,
    111, 229, 122, 60, 211, 133, 230, 220, 105, 92, 41, 55, 46, 245, 40, 244, 102, 143, 54, 65, 25, 63, 161, 1, 216,
    80, 73, 209, 76, 132, 187, 208, 89, 18, 169, 200, 196, 135, 130, 116, 188, 159, 86, 164, 100, 109, 198, 173, 186,
    3, 64, 52, 217, 226, 250, 124, 123, 5, 202, 38, 147, 118, 126, 255, 82, 85, 212, 207, 206, 59, 227, 47, 16, 58, 17,
    182, 189, 28, 42, 223, 183, 170, 213, 119, 248, 152, 2, 44, 154, 163, 70, 221, 153, 101, 155, 167, 43, 172, 9, 129,
    22, 39, 253, 19, 98, 108, 110, 79, 113, 224, 232, 178, 185, 112, 104, 218, 246, 97, 228, 251, 34, 242, 193, 238,
    210, 144, 12, 191, 179, 162, 241, 81, 51, 145, 235, 249, 14, 239, 107, 49, 192, 214, 31, 181, 199, 106, 157, 184,
    84, 204, 176, 115, 121, 50, 45, 127, 4, 150, 254, 138, 236, 205, 93, 222, 114, 67, 29, 24, 72, 243, 141, 128, 195,
    78, 66, 215, 61, 156, 180};
// clang-format on

/// The middles of a cube's edges.
constexpr int Grad3[][3] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                            {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1}};

// The factors that skew space into cubes of six simplexes, and back.
constexpr double F3 = 1.0 / 3;
// Skewing doubles the sum s of the coordinates (s + 3 * s / 3), so the s / 3 to take off again is
// a sixth of the skewed sum.
constexpr double G3 = 1.0 / 6;

// A corner adds nothing at or beyond this squared distance.
constexpr double ReachSquared = 0.6;
// A weight is at most 0.6 and its fourth power about 0.13, so the sum has to be scaled up.
constexpr float ToUnitRange = 32;

double Dot(const int (&gradient)[3], double x, double y, double z) {
    return gradient[0] * x + gradient[1] * y + gradient[2] * z;
}

/// From the largest component to the smallest: the order in which the simplex's corners step along the axes.
std::array<int, 3> AxesBySize(const std::array<double, 3>& offset) {
    std::array axes{0, 1, 2};
    // Three comparisons of neighbours sort three entries: offsets {0.2, 0.7, 0.5} give the axes 1,
    // 2, 0.
    for (const int place : {0, 1, 0}) {
        if (offset[axes[place]] < offset[axes[place + 1]]) std::swap(axes[place], axes[place + 1]);
    }
    return axes;
}

}  // namespace

void Noise::Randomize(int seed) {
    int mask = 0;
    for (const uint8_t byte : UnpackLittleUint32(seed)) mask ^= byte;
    // Xor with one mask maps 0..255 one to one onto itself, so each half stays a permutation. The
    // second half keeps Contribution's index in range, which reaches 255 + 255 = 510.
    for (size_t i = 0; i < _random.size(); ++i) _random[i] = Source[i % Source.size()] ^ mask;
}

float Noise::Evaluate(engine::Vector3 point) const {
    const Offset position{point.x, point.y, point.z};
    const double skew = (position[0] + position[1] + position[2]) * F3;
    Cell corner{FastFloor(position[0] + skew), FastFloor(position[1] + skew), FastFloor(position[2] + skew)};
    const auto offsetFromCorner = [&] {
        // `corner` is captured by reference, so each call measures from the corner reached so far.
        // The cast keeps the sum of three large corners from overflowing an int.
        const double unskew = (static_cast<double>(corner[0]) + corner[1] + corner[2]) * G3;
        return Offset{position[0] - (corner[0] - unskew), position[1] - (corner[1] - unskew),
                      position[2] - (corner[2] - unskew)};
    };

    double sum = Contribution(corner, offsetFromCorner());
    // The order is fixed once, from the offset to the first corner. Each pass then steps along one
    // axis, and the last corner is one further on all three.
    for (const int axis : AxesBySize(offsetFromCorner())) {
        ++corner[axis];
        sum += Contribution(corner, offsetFromCorner());
    }
    return static_cast<float>(sum) * ToUnitRange;
}

int Noise::FastFloor(double x) {
    constexpr double Largest = 1 << 30;
    // 2.7 gives 2 and -0.5 gives -1. Values too large for the cast, and NaN, give 0.
    return std::abs(x) < Largest ? static_cast<int>(x) - (x < 0 ? 1 : 0) : 0;
}

std::array<uint8_t, 4> Noise::UnpackLittleUint32(int value) {
    const auto byteAt = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
    return {byteAt(0), byteAt(8), byteAt(16), byteAt(24)};
}

double Noise::Contribution(Cell corner, Offset offset) const {
    const auto [x, y, z] = offset;
    const double weight = ReachSquared - x * x - y * y - z * z;
    // Written this way round, the test also turns NaN away.
    if (!(weight > 0)) return 0;
    int hash = 0;
    // The mask wraps negative cells too: -1 becomes 255. The noise therefore repeats its gradients
    // every 256 cells along an axis.
    for (const int axis : {2, 1, 0}) hash = _random[(corner[axis] & (RandomSize - 1)) + hash];
    return weight * weight * weight * weight * Dot(Grad3[hash % std::size(Grad3)], x, y, z);
}

}  // namespace vantric
