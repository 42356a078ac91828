#pragma once

#include "engine/canvas/graphic.h"
#include "engine/scene/component.h"

namespace test {

// Where things show on the screen, in pixels from its lower left, as upright rectangles: to tell whether one covers
// another in the picture.

/// Where the main camera shows the object of a component and all below it.
engine::Rect OnScreen(const engine::Component& part);
/// Where a graphic shows: a text's letters, an image's rectangle.
engine::Rect OnScreen(const engine::Graphic& graphic);

bool Overlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace test
