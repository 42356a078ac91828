#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// What a finger, or the mouse, does to the interface. Positions are screen pixels.
struct PointerEvent {
    int Finger = 0;
    Vector2 Position;
    Vector2 PressPosition;
    /// Since the last frame.
    Vector2 Movement;
    /// The element that the press hit.
    Ref<SceneObject> Pressed;

    ENGINE_STRUCT(PointerEvent)
};

// A component hears the pointer by also deriving from these interfaces. An event goes to the enabled handlers of the
// nearest object, at or above the element that was hit, that has any.

/// Hears a press, and its end wherever that happens.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void WhenPointerDown(const PointerEvent&) {}
    virtual void WhenPointerUp(const PointerEvent&) {}
};

/// Hears a press and a release that both fall on its object.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void WhenClicked(const PointerEvent&) = 0;
};

/// Hears a press that moves on.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void WhenDragBegan(const PointerEvent&) {}
    virtual void WhenDragged(const PointerEvent&) {}
    virtual void WhenDragEnded(const PointerEvent&) {}
};

/// Lets hits on the graphics on and below its object pass through to what lies behind.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool AcceptsHit(Vector2 screenPoint) const = 0;
};

}  // namespace engine
