/*
 * The volume and the switch are loaded from the store on creation, and changes through
 * ChangeVolume and SetIsUnmuted are stored and then applied by RefreshVolume. That sets the global
 * mute, updates the manager's own sources and tells listeners the effective volume.
 */
#include "core/services/audio_manager.h"

#include "core/util/stored_values.h"
#include "engine/audio/audio.h"
#include "engine/device/store.h"

namespace vantric {

namespace {

/// What the slider sets.
const DeclaredStoredRanges ranges{{AudioManager::PPKey_Volume, {0, 1}}};

}  // namespace

ENGINE_DESCRIBE(AudioSFXData, Clip, OverrideVolume)
ENGINE_DESCRIBE(AudioManager, Instance, AudioSourceMusic, AudioSourceEffects, CurrentVolume, CurrentVolumeScale,
                ENGINE_PROPERTY("IsUnmuted", IsUnmuted, SetIsUnmutedFlag), SetIsUnmuted, ChangeVolume, RefreshVolume,
                LoadVolume, SaveVolume, PlaySoundEffect, PlayAudioSFXData)

void AudioSFXData::Play() const {
    AudioManager::Instance()->PlayAudioSFXData(*this);
}

void AudioManager::WhenCreated() {
    BecomeInstance();
    LoadVolume();
}

void AudioManager::SetIsUnmuted(bool value) {
    _isUnmuted = value;
    engine::Store::SetInt(PPKey_IsUnmuted, value ? 1 : 0);
    RefreshVolume();
}

void AudioManager::ChangeVolume(float newValue) {
    _currentVolume = newValue;
    SaveVolume();
    RefreshVolume();
}

void AudioManager::RefreshVolume() {
    engine::Audio::SetMuted(!_isUnmuted);
    for (const auto source : {AudioSourceMusic, AudioSourceEffects}) {
        // While muted this sets 0, and the chosen volume stays in _currentVolume for when sound
        // returns.
        if (source) source->SetVolume(CurrentVolume());
    }
    OnCurrentVolumeChanged.Invoke(CurrentVolume());
}

void AudioManager::LoadVolume() {
    // The switch comes first, so that a muted game is never announced as audible.
    _isUnmuted = ReadStoredInt(PPKey_IsUnmuted, DEFAULT_ISUNMUTED) == 1;
    // Loading goes through the normal change path, so a volume that differs from _lastSavedVolume
    // is written back, defaults included.
    ChangeVolume(ReadStoredFloat(PPKey_Volume, DEFAULT_VOLUME));
    SetIsUnmuted(_isUnmuted);
}

void AudioManager::SaveVolume() {
    if (_lastSavedVolume == _currentVolume) return;
    engine::Store::SetFloat(PPKey_Volume, _currentVolume);
    _lastSavedVolume = _currentVolume;
}

void AudioManager::PlaySoundEffect(engine::Ref<engine::AudioClip> clip, float volumeScale) {
    // A volume of 0.5 and a scale of 0.4 pass 0.2 to PlayOneShot.
    AudioSourceEffects->PlayOneShot(clip, CurrentVolume() * (volumeScale > 0 ? volumeScale : 1));
}

void AudioManager::PlayAudioSFXData(const AudioSFXData& data) {
    if (!data.Clip) return;
    // An override of 0 silences the effect here, unlike a volumeScale of 0 in PlaySoundEffect.
    AudioSourceEffects->PlayOneShot(data.Clip, CurrentVolume() * (data.OverrideVolume > -1 ? data.OverrideVolume : 1));
}

}  // namespace vantric
