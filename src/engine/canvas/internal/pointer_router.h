#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/input/input.h"

namespace engine {

/// Turns the touches of each frame into calls of the interface's pointer handlers.
class PointerRouter {
public:
    void RouteTouches();

private:
    /// A finger that went down on the interface, and the objects that hear of it.
    struct Gesture {
        PointerEvent Event;
        Ref<SceneObject> PressTarget;
        Ref<SceneObject> ClickTarget;
        Ref<SceneObject> DragTarget;
        bool IsDragging = false;
    };

    void Begin(const Touch& touch);
    static void Move(Gesture& gesture, const Touch& touch);
    static void End(const Gesture& gesture);

    std::vector<Gesture> _gestures;
};

}  // namespace engine
