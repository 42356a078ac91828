#pragma once

#include "core/services/audio_manager.h"
#include "engine/canvas/controls.h"

namespace vantric {

/// Plays a clip through the AudioManager on request.
class PlayAudioEffect : public engine::Component {
public:
    engine::Ref<engine::AudioClip> Clip;
    /// 0 or less counts as 1.
    float VolumeScale = -1;

    void Play();

    ENGINE_CLASS(PlayAudioEffect, engine::Component)
};

/// Plays a sound when a button is clicked.
class PlayAudioOnButtonClick : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
    AudioSFXData Data;

    void OnClick() { Data.Play(); }

private:
    void WhenCreated() override { Button->OnClick.AddListener(this, &PlayAudioOnButtonClick::OnClick); }

    ENGINE_CLASS(PlayAudioOnButtonClick, engine::Component)
};

/// Plays a sound as soon as its element is pressed.
class PlayAudioOnButtonDown : public engine::Component, public engine::PressHandler {
public:
    /// Kept for scenes; the press is heard on the element itself.
    engine::Ref<engine::Button> Button;
    AudioSFXData Data;

    void OnClick() { Data.Play(); }

private:
    void WhenPointerDown(const engine::PointerEvent&) override { OnClick(); }

    ENGINE_CLASS(PlayAudioOnButtonDown, engine::Component)
};

/// Plays one of a list of clips, each at a share of the player's volume.
class PlayAudioClipVolumeIndexed : public engine::Component {
public:
    /// A clip with its share.
    struct ClipVolumeData {
        engine::Ref<engine::AudioClip> Clip;
        float VolumeScale = 1;

        ENGINE_STRUCT(ClipVolumeData)
    };

    engine::Ref<engine::AudioSource> Source;
    int Index = 0;
    std::vector<ClipVolumeData> DataList;

    void Execute() { Execute(Index); }
    void Execute(int index);

    ENGINE_CLASS(PlayAudioClipVolumeIndexed, engine::Component)
};

/// Plays a clip at musical pitches, whatever the player's volume.
class PlayAudioCustomPitchEffect : public engine::Component {
public:
    engine::Ref<engine::AudioClip> AudioClip;
    engine::Ref<engine::AudioSource> AudioSource;
    /// In semitones: a major scale.
    std::vector<int> ScaleOffsetList{0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17};

    void PlayScaleOffset(int index);
    void PlaySemitoneOffset(int semitones);

    ENGINE_CLASS(PlayAudioCustomPitchEffect, engine::Component)
};

}  // namespace vantric
