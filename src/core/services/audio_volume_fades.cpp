/*
 * Each fade is one routine that walks a curve over a set duration and writes the result to the
 * source's local volume scale. The effect and the controller choose the two ends and hand them to
 * Fade, which replaces the running routine, so the last request wins.
 */
#include "core/services/audio_volume_fades.h"

#include "core/util/timed_loop.h"

namespace vantric {

ENGINE_DESCRIBE(AudioVolumeFade, _audioSourceScale, _volumeScaleDuration, _scaleVolumeCurve)
ENGINE_DESCRIBE(AudioSourceScaleVolumeEffect, _executeOnEnable, _startVolumeScale, _useCurrentAsStart, _endVolumeScale,
                _useCurrentAsEnd, Execute)
ENGINE_DESCRIBE(AudioSourceScaleVolumeStoppableController, _start, _end, ScaleUp, ScaleDown, Execute)

engine::Routine AudioVolumeFade::CRT(float start, float end) {
    const auto show = [&](float progress) {
        _audioSourceScale->SetLocalVolumeScale(engine::Lerp(start, end, _scaleVolumeCurve.Evaluate(progress)));
    };
    for (TimedLoop loop(_volumeScaleDuration); loop.IsRunning(); co_await engine::NextFrame()) {
        show(loop.Progress());
        loop.Advance();
    }
    // Lands on the curve's value at 1, whatever progress the last pass of the loop showed.
    show(1);
}

void AudioSourceScaleVolumeEffect::WhenEnabled() {
    if (_executeOnEnable) Execute();
}

void AudioSourceScaleVolumeEffect::Execute() {
    Fade(_useCurrentAsStart ? PresentScale() : _startVolumeScale, _useCurrentAsEnd ? PresentScale() : _endVolumeScale);
}

void AudioSourceScaleVolumeStoppableController::ScaleTo(float end) {
    // Reversing a fade that has reached 0.4 starts the new one from 0.4, not from 0 or 1.
    _start = PresentScale();
    _end = end;
    Execute();
}

}  // namespace vantric
