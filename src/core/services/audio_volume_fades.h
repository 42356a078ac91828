#pragma once

#include "core/services/audio_volume_followers.h"

namespace vantric {

/// The base of components that fade a source's local volume along a curve, in scaled time.
class AudioVolumeFade : public engine::Component {
protected:
    float PresentScale() const { return _audioSourceScale->LocalVolumeScale(); }
    /// Replaces the running fade.
    void Fade(float start, float end) { RestartRoutine("CRT", CRT(start, end)); }

private:
    engine::Routine CRT(float start, float end);

    engine::Ref<AudioSourceScaleVolumeBySettings> _audioSourceScale;
    float _volumeScaleDuration = 1;
    engine::Curve _scaleVolumeCurve = engine::Curve::EaseInOut();

    ENGINE_CLASS(AudioVolumeFade, engine::Component)
};

/// Fades between two volumes, either of which may be the present one.
class AudioSourceScaleVolumeEffect : public AudioVolumeFade {
public:
    void Execute();

private:
    void WhenEnabled() override;

    bool _executeOnEnable = false;
    float _startVolumeScale = 0;
    bool _useCurrentAsStart = true;
    float _endVolumeScale = 0;
    bool _useCurrentAsEnd = false;

    ENGINE_CLASS(AudioSourceScaleVolumeEffect, AudioVolumeFade)
};

/// Fades in or out from wherever the volume is.
class AudioSourceScaleVolumeStoppableController : public AudioVolumeFade {
public:
    void ScaleUp() { ScaleTo(1); }
    void ScaleDown() { ScaleTo(0); }
    /// Repeats the last fade.
    void Execute() { Fade(_start, _end); }

private:
    void ScaleTo(float end);

    float _start = 0;
    float _end = 0;

    ENGINE_CLASS(AudioSourceScaleVolumeStoppableController, AudioVolumeFade)
};

}  // namespace vantric
