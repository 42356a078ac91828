/*
 * Plays clips on request, either through the AudioManager or straight on an engine source. The
 * indexed calls check their index against the list first, so a bad one plays nothing. Pitch and
 * volume are written to the source just before its one-shot starts.
 */
#include "core/services/play_audio.h"

#include "core/util/check_index.h"

namespace vantric {

ENGINE_DESCRIBE(PlayAudioEffect, Clip, VolumeScale, Play)
ENGINE_DESCRIBE(PlayAudioOnButtonClick, ENGINE_OWN(Button), Data, OnClick)
ENGINE_DESCRIBE(PlayAudioOnButtonDown, ENGINE_OWN(Button), Data, OnClick)
ENGINE_DESCRIBE(PlayAudioClipVolumeIndexed::ClipVolumeData, Clip, VolumeScale)
ENGINE_DESCRIBE(PlayAudioClipVolumeIndexed, Source, Index, DataList, ENGINE_OVERLOAD(Execute),
                ENGINE_OVERLOAD(Execute, int))
ENGINE_DESCRIBE(PlayAudioCustomPitchEffect, AudioClip, AudioSource, ScaleOffsetList, PlayScaleOffset,
                PlaySemitoneOffset)

void PlayAudioEffect::Play() {
    if (const auto audio = AudioManager::Instance()) {
        audio->PlaySoundEffect(Clip, VolumeScale);
    } else {
        engine::Log::Warning("No audio manager in scene!", this);
    }
}

void PlayAudioClipVolumeIndexed::Execute(int index) {
    if (!CheckIndex(DataList, index, "DataList", this)) return;
    // The share multiplies the manager's current volume: 0.5 there and a VolumeScale of 0.4 set
    // the source to 0.2.
    Source->SetVolume(AudioManager::Instance()->CurrentVolume() * DataList[index].VolumeScale);
    Source->PlayOneShot(DataList[index].Clip);
}

void PlayAudioCustomPitchEffect::PlayScaleOffset(int index) {
    if (CheckIndex(ScaleOffsetList, index, "ScaleOffsetList", this)) PlaySemitoneOffset(ScaleOffsetList[index]);
}

void PlayAudioCustomPitchEffect::PlaySemitoneOffset(int semitones) {
    constexpr float semitonesPerOctave = 12;
    // Equal temperament: each octave doubles the pitch, so 12 semitones give 2, -12 give 0.5 and 0
    // gives 1.
    AudioSource->SetPitch(std::exp2(static_cast<float>(semitones) / semitonesPerOctave));
    AudioSource->PlayOneShot(AudioClip);
}

}  // namespace vantric
