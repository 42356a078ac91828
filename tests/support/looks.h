#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/scene/component.h"

namespace test {

// How a screen looks, for tests that judge it as a player would. Places are upright rectangles on the screen, in
// pixels from its lower left.

/// The player's own window, a narrow one (as tall phones have) and a wide one, in pixels.
inline constexpr std::array<engine::Vector2Int, 3> WindowSizes = {{{540, 960}, {432, 960}, {720, 960}}};

/// Calls `look` in English and in Chinese on each of the window sizes, telling it where as "in en at 540x960".
void InEveryLanguageAndWindow(const std::function<void(std::string_view where)>& look);

/// Where the main camera shows the object of a component and all below it.
engine::Rect OnScreen(const engine::Component& part);
/// Where a graphic shows: a text's letters, an image's rectangle.
engine::Rect OnScreen(const engine::Graphic& graphic);

/// The same, with what its effects draw about it: an outline all round, a shadow to one side.
engine::Rect Painted(const engine::Graphic& graphic);
/// Pixels on the screen for each unit of the graphic's own space.
float PixelsPerUnit(const engine::Graphic& graphic);
/// The whole screen.
engine::Rect ScreenRect();

bool Overlap(const engine::Rect& a, const engine::Rect& b);
bool IsWithin(const engine::Rect& inner, const engine::Rect& outer);
/// The smallest rectangle that holds both.
engine::Rect Covering(const engine::Rect& a, const engine::Rect& b);

/// Each icon of a shown button that covers the letters of a label on the same button, as "icon over label".
std::vector<std::string> IconsOverLabels();

/// Each group of shown controls under one parent whose labels ask for one font size and are drawn at different
/// sizes, because some had to shrink to fit, as the parent's path and each label with the height of its lines.
std::vector<std::string> UnevenLabelRows();

}  // namespace test
