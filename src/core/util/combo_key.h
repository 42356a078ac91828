#pragma once

#include "engine/input/input.h"

namespace vantric {

/// Whether a developer's key counts now: a test bridge that uses a combo key answers only while it is held.
inline bool IsComboKeyHeldIfUsed(bool useComboKey, engine::Key comboKey) {
    return !useComboKey || engine::Input::IsHeld(comboKey);
}

}  // namespace vantric
