#pragma once

#include "engine/math/vector.h"

namespace engine {

/// The picture's size in pixels. Positions on it count from the bottom left.
class Screen {
public:
    static Vector2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }

    /// The player calls this when its window changes. Each side is at least 1.
    static void Resize(Vector2Int size);
};

}  // namespace engine
