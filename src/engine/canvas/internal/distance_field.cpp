/*
 * Turns a coverage bitmap into a coarser signed distance field. Two grids at full resolution are
 * seeded from the coverage, one with distances to the shape and one with distances to the
 * background. Each is spread over all its pixels, and their difference, averaged over blocks of
 * pixels, becomes the level that is stored.
 */
#include "engine/canvas/internal/distance_field.h"

namespace engine {
namespace {

// Marks a pixel without a seed. It is a squared distance, far above any real one on such grids.
constexpr float Far = 1e9f;

/// The squared distances from each pixel to the nearest seed: Felzenszwalb and Huttenlocher's exact transform.
class DistanceGrid {
public:
    DistanceGrid(Vector2Int size, float initial)
        : _size(size), _squares(static_cast<size_t>(size.x) * size.y, initial) {}

    /// `distance` is to an edge within this pixel; beyond half a pixel there is none.
    void Seed(int x, int y, float distance) {
        // Coverage 255 gives a depth of 0.5, so the shape grid gets 0 and the background grid gets
        // Far. Coverage 64 gives about -0.25: 0.0625 in the shape grid and 0 in the background
        // grid.
        _squares[y * _size.x + x] = distance >= 0.5f ? Far : distance > 0 ? distance * distance : 0;
    }

    // The columns leave squared vertical distances, which the rows take as heights and add the
    // squared horizontal ones to. Both passes are needed for the true distance.
    void Spread() {
        for (int x = 0; x < _size.x; ++x) SpreadAlong(&_squares[x], _size.y, _size.x);
        for (int y = 0; y < _size.y; ++y) SpreadAlong(&_squares[y * _size.x], _size.x, 1);
    }

    float DistanceAt(int x, int y) const { return std::sqrt(_squares[y * _size.x + x]); }

private:
    /// The distances by way of one pixel of a line, and where they become the lowest.
    struct Parabola {
        float Place;
        float Height;
        float Start;
    };

    void SpreadAlong(float* line, int count, int stride) {
        _envelope.clear();
        for (int i = 0; i < count; ++i) {
            if (line[i * stride] < Far) AddToEnvelope({static_cast<float>(i), line[i * stride], -Infinity});
        }
        // A line without seeds stays Far. After the column pass, the rows can still fill it from
        // other columns.
        if (_envelope.empty()) return;
        // The starts ascend along the envelope, so `lowest` never has to go back. The envelope
        // holds copies of the heights, which lets the line be overwritten on the way.
        size_t lowest = 0;
        for (int i = 0; i < count; ++i) {
            const auto place = static_cast<float>(i);
            while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].Start < place) ++lowest;
            const float step = place - _envelope[lowest].Place;
            line[i * stride] = _envelope[lowest].Height + step * step;
        }
    }

    // Start is where the new parabola crosses below the last one: equal heights at places 0 and 4
    // cross at 2. If that is no later than where the last one starts, the last is lowest nowhere
    // and is dropped. The first keeps its start of -Infinity, so it is never dropped.
    void AddToEnvelope(Parabola next) {
        for (; !_envelope.empty(); _envelope.pop_back()) {
            const Parabola& last = _envelope.back();
            next.Start = ((next.Height - last.Height) / (next.Place - last.Place) + next.Place + last.Place) / 2;
            if (next.Start > last.Start) break;
        }
        _envelope.push_back(next);
    }

    Vector2Int _size;
    std::vector<float> _squares;
    std::vector<Parabola> _envelope;
};

}  // namespace

Bitmap MakeDistanceField(const Bitmap& coverage, int reduction, int spread) {
    // Rounds up so that no edge pixels are lost: a length of 5 with reduction 2 and spread 14
    // gives 3 + 28 = 31.
    const auto reduce = [&](int length) { return (length + reduction - 1) / reduction + 2 * spread; };
    Bitmap field({reduce(coverage.Size.x), reduce(coverage.Size.y)});
    // The initial values make the margin count as background: no seed of the shape, and no
    // distance to the background.
    DistanceGrid toShape(field.Size * reduction, Far);
    DistanceGrid toBackground(field.Size * reduction, 0);
    const int margin = spread * reduction;
    for (int y = 0; y < coverage.Size.y; ++y) {
        for (int x = 0; x < coverage.Size.x; ++x) {
            const float depth = coverage.At(x, y) / 255.0f - 0.5f;
            toShape.Seed(x + margin, y + margin, -depth);
            toBackground.Seed(x + margin, y + margin, depth);
        }
    }
    toShape.Spread();
    toBackground.Spread();

    const auto meanDepth = [&](int left, int bottom) {
        float sum = 0;
        for (int y = bottom; y < bottom + reduction; ++y) {
            for (int x = left; x < left + reduction; ++x)
                sum += toBackground.DistanceAt(x, y) - toShape.DistanceAt(x, y);
        }
        return sum / static_cast<float>(reduction * reduction);
    };
    for (int y = 0; y < field.Size.y; ++y) {
        for (int x = 0; x < field.Size.x; ++x) {
            // `margin` is in fine pixels. With spread 14 and reduction 2 it is 28, so a depth of
            // -28 gives 0, 0 gives 0.5 and 28 gives 1. Depths beyond that are clamped, as is a
            // bitmap with no shape at all, which ends at 0.
            const float level = 0.5f + meanDepth(x * reduction, y * reduction) / static_cast<float>(2 * margin);
            field.At(x, y) = static_cast<uint8_t>(RoundToInt(255 * Clamp01(level)));
        }
    }
    return field;
}

}  // namespace engine
