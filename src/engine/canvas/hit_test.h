#pragma once

#include "engine/canvas/graphic.h"

namespace engine {

/// Finds what the interface has at a point of the screen.
class HitTest {
public:
    /// The foremost graphic that takes a hit there; empty when there is none.
    static Ref<Graphic> At(Vector2 screenPoint);
    static bool IsPointerOverInterface();
    /// Whether a press began in this frame on anything but the element and what is below it.
    static bool WasPressedOutside(const Transform& element);
};

/// The screen point at an element's middle, where a user would press it. Throws when the element is off every
/// canvas or inactive, or when something else would take the hit there.
Vector2 ClickablePointOf(const SceneObject& element);

/// Presses and releases the pointer on an element's middle as a user would, with a frame after each.
/// Throws, without pressing, when the element is inactive or something else would take the hit.
void ClickElement(const SceneObject& element, const std::function<void()>& runFrame);

}  // namespace engine
