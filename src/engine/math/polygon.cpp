/*
 * Cuts a polygon into triangles by clipping one corner at a time until two are left. Corners are
 * handled as indices into the caller's points, which must stay alive while the clipper works.
 * Orientation comes from signed areas: negative is clockwise.
 */
#include "engine/math/polygon.h"

#include <array>
#include <numeric>

namespace engine {
namespace {

/// What is left of a polygon, clockwise, as its ears are clipped off.
class EarClipper {
public:
    explicit EarClipper(std::span<const Vector2> outline) : _outline(outline), _left(outline.size()) {
        std::iota(_left.begin(), _left.end(), 0);
        // Reversing an anticlockwise outline lets IsEar look for negative turns only.
        if (SignedArea(outline) > 0) std::ranges::reverse(_left);
    }

    bool IsDone() const { return _left.size() < 3; }

    std::array<int, 3> Clip() {
        // After the erase, the cursor stands at the next corner, possibly one past the end;
        // FindEar wraps it.
        _cursor = FindEar();
        const std::array<int, 3> ear = CornerAt(_cursor);
        _left.erase(_left.begin() + static_cast<std::ptrdiff_t>(_cursor));
        return ear;
    }

private:
    std::array<int, 3> CornerAt(size_t place) const {
        // Adding `count` first keeps the unsigned index from going below zero at place 0.
        const size_t count = _left.size();
        return {_left[(place + count - 1) % count], _left[place], _left[(place + 1) % count]};
    }

    float TurnAt(size_t place) const {
        const auto [a, b, c] = CornerAt(place);
        return TwiceSignedArea(_outline[a], _outline[b], _outline[c]);
    }

    bool IsEar(size_t place) const {
        // A flat or inward corner is no ear.
        if (!(TurnAt(place) < 0)) return false;
        const std::array<int, 3> corner = CornerAt(place);
        const Vector2 a = _outline[corner[0]];
        const Vector2 b = _outline[corner[1]];
        const Vector2 c = _outline[corner[2]];
        return std::ranges::none_of(_left, [&](int index) {
            const Vector2 point = _outline[index];
            // Edges count as inside, so the ear's own corners, and duplicates of them, must be
            // left out or they would block it.
            return point != a && point != b && point != c && IsInTriangle(point, a, b, c);
        });
    }

    /// An outline that is flat or crosses itself may have no ear. It loses its flattest corner instead.
    size_t FindEar() const {
        size_t flattest = 0;
        for (size_t tried = 0; tried < _left.size(); ++tried) {
            const size_t place = (_cursor + tried) % _left.size();
            if (IsEar(place)) return place;
            if (std::abs(TurnAt(place)) < std::abs(TurnAt(flattest))) flattest = place;
        }
        // Returning some corner even without an ear means that each clip removes one, so
        // Triangulate ends.
        return flattest;
    }

    std::span<const Vector2> _outline;
    std::vector<int> _left;
    size_t _cursor = 0;
};

}  // namespace

float SignedArea(std::span<const Vector2> outline) {
    float sum = 0;
    // Sums a fan around the first point; fewer than three points give 0. The unit square,
    // anticlockwise, gives (1 + 1) / 2 = 1.
    for (size_t i = 2; i < outline.size(); ++i) sum += TwiceSignedArea(outline[i - 1], outline[i], outline[0]);
    return sum / 2;
}

bool IsInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    const auto [least, most] =
        std::minmax({TwiceSignedArea(point, a, b), TwiceSignedArea(point, b, c), TwiceSignedArea(point, c, a)});
    // Outside means that the point lies left of one edge and right of another. A zero is on an
    // edge's line and rules nothing out.
    return !(least < 0 && most > 0);
}

std::vector<int> Triangulate(std::span<const Vector2> outline) {
    std::vector<int> indices;
    // The anticlockwise unit square is held as 3, 2, 1, 0 and yields 0, 3, 2 and then 0, 2, 1.
    // Fewer than three points yield nothing.
    for (EarClipper clipper(outline); !clipper.IsDone();) {
        const std::array<int, 3> ear = clipper.Clip();
        indices.insert(indices.end(), ear.begin(), ear.end());
    }
    return indices;
}

}  // namespace engine
