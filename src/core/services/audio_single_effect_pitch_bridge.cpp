/*
 * Players register under MyID in a map shared per world, and a request by ID is looked up there.
 * The player picks a clip and takes a source from its free list, or creates one. The source plays,
 * sets a timer for the length of the sound, and then hands itself back through PlayDone.
 */
#include "core/services/audio_single_effect_pitch_bridge.h"

#include "core/services/audio_manager.h"
#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"
#include "core/util/vector_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(AudioSingleEffectPitchBridge, Instance, MyID, CanPlay, Clip, UseClipList, ClipList, UseVolumeScaleRange,
                VolumeScaleRange, PitchRange, MinTimeBetweenClip, ENGINE_OWN(MyTransform), AudioSourcePrefab, LastTime,
                FreeAudioSources, ENGINE_STATIC_OVERLOAD(Play, std::string), ENGINE_OVERLOAD(Play),
                ENGINE_OVERLOAD(Play, float, float), AddToDictionary, PlayDone)
ENGINE_DESCRIBE(AudioSourcePooledMono, ENGINE_OWN(Source), Play, Done)

void AudioSingleEffectPitchBridge::Play(const std::string& id) {
    const auto entry = IDToAudioEffectBridgeDictionary->find(id);
    // An entry can exist and still hold a null reference, in which case the scene is searched
    // instead.
    if (entry != IDToAudioEffectBridgeDictionary->end() && entry->second) {
        entry->second->Play();
    } else {
        PlayUnregistered(id);
    }
}

void AudioSingleEffectPitchBridge::PlayUnregistered(const std::string& id) {
    auto players = engine::FindAll<AudioSingleEffectPitchBridge>();
    std::erase_if(players, [&](auto player) { return player->MyID != id; });
    if (players.empty()) engine::Log::Error("No AudioSingleEffectPitchBridge with ID " + engine::Quoted(id));
    for (const auto player : players) {
        // Registering first lets later requests find the player in the map. If several share the
        // ID, they are all asked to play, and AddToDictionary reports the duplicates.
        player->AddToDictionary();
        player->Play();
    }
}

void AudioSingleEffectPitchBridge::Play() {
    const float now = engine::Time::RealNow();
    // A dropped request leaves LastTime alone: with a minimum of 0.1 and a sound at 5.0, a request
    // at 5.05 is dropped, but one at 5.15 plays.
    if (!CanPlay || now - LastTime <= MinTimeBetweenClip) return;
    LastTime = now;
    const float pitch = VectorUtilityHyp::Random(PitchRange);
    Play(pitch, UseVolumeScaleRange ? VectorUtilityHyp::Random(VolumeScaleRange) : 1);
}

void AudioSingleEffectPitchBridge::Play(float pitchOffset, float volumeScale) {
    if (!CanPlay) return;
    // The clip is picked before a source is taken, so a request without a clip uses up no source.
    if (const auto clip = PickClip()) TakeSource()->Play(this, pitchOffset, clip, volumeScale);
}

void AudioSingleEffectPitchBridge::AddToDictionary() {
    // The index operator adds a null entry for a new ID, and the reference lets the next line fill
    // it in place. A player already registered keeps the ID.
    auto& registered = (*IDToAudioEffectBridgeDictionary)[MyID];
    if (!registered) registered = this;
    if (registered == this) return;
    registered->ReportDuplicate("next");
    ReportDuplicate("prev");
}

engine::Ref<engine::AudioClip> AudioSingleEffectPitchBridge::PickClip() const {
    if (UseClipList && !CheckNotEmpty(ClipList, "ClipList", this)) return {};
    const auto clip = UseClipList ? ListUtilityHyp::GetAtRandomIndex(ClipList) : Clip;
    if (!clip) engine::Log::Error("There is no clip to play.", this);
    return clip;
}

engine::Ref<AudioSourcePooledMono> AudioSingleEffectPitchBridge::TakeSource() {
    // The pool grows to the largest number of sounds that overlapped: three at once create three
    // sources, which later requests reuse.
    if (FreeAudioSources.empty()) return engine::Instantiate(AudioSourcePrefab, MyTransform);
    const auto source = FreeAudioSources.front();
    FreeAudioSources.erase(FreeAudioSources.begin());
    return source;
}

void AudioSingleEffectPitchBridge::ReportDuplicate(std::string_view otherLine) const {
    engine::Log::Error(
        engine::Format("AudioSingleEffectPitchBrige - duplicate ID {0} on objects in this and {1} log: {2}", MyID,
                       otherLine, GetSceneObject().Name()),
        this);
}

void AudioSourcePooledMono::Play(engine::Ref<AudioSingleEffectPitchBridge> player, float pitch,
                                 engine::Ref<engine::AudioClip> clip, float volumeScale) {
    _effectPitch = player;
    Source->SetPitch(pitch);
    Source->SetClip(clip);
    // The volume is taken once, at the start of the sound.
    Source->SetVolume(AudioManager::Instance()->CurrentVolume() * volumeScale);
    Source->Play();
    // A pitch of 0 would make the division below fail to give a usable time, so the source is
    // returned at once.
    if (pitch == 0) {
        Done();
    } else {
        // A clip of 2 seconds is over after 1 second at pitch 2, and also at pitch -2, hence the
        // absolute value.
        CallLater("Done", clip->Length() / std::abs(pitch), &AudioSourcePooledMono::Done);
    }
}

void AudioSourcePooledMono::Done() {
    if (_effectPitch) _effectPitch->PlayDone(this);
}

}  // namespace vantric
