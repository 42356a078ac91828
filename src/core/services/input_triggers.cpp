/*
 * Raises scene events for a key combination and for presses on an interface element.
 */
#include "core/services/input_triggers.h"

#include "engine/input/input.h"

namespace vantric {

ENGINE_DESCRIBE(KeyboardEventTrigger, _keyCodePressed, _keyCodeDownList, OnTriggered)
ENGINE_DESCRIBE(PointerDownHandler, OnPointerDown)

void KeyboardEventTrigger::EachFrame() {
    const auto isHeld = [](engine::Key key) { return engine::Input::IsHeld(key); };
    // With an empty list all_of is true, so the key triggers by itself.
    if (engine::Input::WasPressed(_keyCodePressed) && std::ranges::all_of(_keyCodeDownList, isHeld)) {
        OnTriggered.Invoke();
    }
}

}  // namespace vantric
