#pragma once

#include "engine/canvas/controls.h"
#include "engine/engine.h"

namespace vantric {

/// Binds a slider to the volume that the player chose, which it shows also while the sound is off.
class VolumeSlider : public engine::Component {
public:
    engine::Ref<engine::Slider> Slider;

    void OnValueChanged(float value);
    void OnAudioVolumeChanged(float effectiveVolume);

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(VolumeSlider, engine::Component)
};

}  // namespace vantric
