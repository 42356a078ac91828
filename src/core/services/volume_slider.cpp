/*
 * Keeps slider and audio volume in step through a listener in each direction.
 */
#include "core/services/volume_slider.h"

#include "core/services/audio_manager.h"

namespace vantric {

ENGINE_DESCRIBE(VolumeSlider, ENGINE_OWN(Slider), OnValueChanged, OnAudioVolumeChanged)

void VolumeSlider::BeforeFirstFrame() {
    const auto audio = AudioManager::Instance();
    Slider->OnValueChanged.AddListener(this, &VolumeSlider::OnValueChanged);
    audio->OnCurrentVolumeChanged.AddListener(this, &VolumeSlider::OnAudioVolumeChanged);
    // The listener hears only later changes, so the starting position is set by hand.
    OnAudioVolumeChanged(audio->CurrentVolume());
}

void VolumeSlider::OnValueChanged(float value) {
    AudioManager::Instance()->ChangeVolume(value);
}

void VolumeSlider::OnAudioVolumeChanged(float) {
    // The argument is ignored, because the slider shows the volume scale and not the effective
    // volume.
    Slider->SetValue(AudioManager::Instance()->CurrentVolumeScale());
}

}  // namespace vantric
