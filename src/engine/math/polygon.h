#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// Positive when the three corners run anticlockwise.
constexpr float TwiceSignedArea(Vector2 a, Vector2 b, Vector2 c) {
    return (a.x - c.x) * (b.y - c.y) - (b.x - c.x) * (a.y - c.y);
}

/// Positive for an outline that runs anticlockwise.
float SignedArea(std::span<const Vector2> outline);

/// For either winding. The edges count as inside.
bool IsInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c);

/// Cuts a simple polygon of n points, wound either way, into n - 2 clockwise triangles, as indices of its points.
std::vector<int> Triangulate(std::span<const Vector2> outline);

}  // namespace engine
