#pragma once

#include "engine/input/input.h"

namespace vantric {

/// One pointer position for touch and mouse.
class CrossMobileInputUtilityHyp {
public:
    static engine::Vector3 GetFirstMouseTouchPosition() {
        const auto touches = engine::Input::Touches();
        return engine::ToVector3(touches.empty() ? engine::Input::PointerPosition() : touches.front().Position);
    }
};

}  // namespace vantric
