#pragma once

#include "engine/math/vector.h"
#include "engine/reflect/describe.h"

namespace engine {

/// Where content sits in a rectangle that it does not fill.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that lies to the left of the content, and the share that lies above it.
constexpr Vector2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return ToVector2({index % 3, index / 3}) / 2;
}

}  // namespace engine
