#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/engine.h"
#include "engine/input/key.h"

namespace vantric {

/// Raises a scene event when one key is pressed while some others are held.
class KeyboardEventTrigger : public engine::Component {
public:
    engine::SceneEvent<> OnTriggered;

private:
    void EachFrame() override;

    engine::Key _keyCodePressed = engine::Key::Space;
    std::vector<engine::Key> _keyCodeDownList;

    ENGINE_CLASS(KeyboardEventTrigger, engine::Component)
};

/// Raises a scene event when its interface element is pressed.
class PointerDownHandler : public engine::Component, public engine::PressHandler {
public:
    engine::SceneEvent<> OnPointerDown;

private:
    void WhenPointerDown(const engine::PointerEvent&) override { OnPointerDown.Invoke(); }

    ENGINE_CLASS(PointerDownHandler, engine::Component)
};

}  // namespace vantric
