#pragma once

#include "engine/canvas/controls.h"
#include "engine/engine.h"

namespace vantric {

/// Binds a toggle to the player's haptics switch.
class VibrationToggle : public engine::Component {
public:
    engine::Ref<engine::Toggle> Toggle;

    void OnValueChanged(bool isOn);

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(VibrationToggle, engine::Component)
};

}  // namespace vantric
