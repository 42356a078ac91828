#pragma once

#include <optional>

#include "engine/input/input.h"

namespace vantric {

/// The pointer as a touch, else the first finger, else nothing. A held pointer counts as moved even when it is still.
inline std::optional<engine::Touch> CurrentTouch() {
    using engine::Input;
    const auto pointerIn = [](engine::TouchPhase phase) { return engine::Touch{0, phase, Input::PointerPosition()}; };
    if (Input::WasPressed()) return pointerIn(engine::TouchPhase::Began);
    if (Input::IsHeld()) return pointerIn(engine::TouchPhase::Moved);
    if (Input::WasReleased()) return pointerIn(engine::TouchPhase::Ended);
    if (Input::Touches().empty()) return std::nullopt;
    return Input::Touches().front();
}

}  // namespace vantric
