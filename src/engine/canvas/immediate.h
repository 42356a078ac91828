#pragma once

#include "engine/canvas/alignment.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace engine {

/// How an immediate-mode label looks.
struct LabelStyle {
    engine::Alignment Alignment = engine::Alignment::TopLeft;
    float FontSize = 14;
    Color TextColor = Color::White;
};

/// Labels and buttons for tools, in front of every canvas. Each lasts for the frame in whose `EachImmediatePass` it is
/// asked for. Unlike elsewhere, rectangles are in pixels from the screen's top left.
class Immediate {
public:
    static void Label(Rect rect, std::string_view text, const LabelStyle& style = {});
    /// Answers true in the frame in which a press that began on it ends on it.
    static bool Button(Rect rect, std::string_view caption);
};

}  // namespace engine
