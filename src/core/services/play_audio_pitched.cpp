/*
 * Turns collisions, direct requests, list picks and a timed loop into calls to
 * AudioSingleEffectPitchBridge::Play, which gets nothing but an ID. Play counts and list positions
 * are kept per component, so two components do not disturb each other's rhythm.
 */
#include "core/services/play_audio_pitched.h"

#include "core/services/audio_single_effect_pitch_bridge.h"
#include "core/util/check_index.h"
#include "core/util/vector_utility_hyp.h"
#include "engine/physics/collision.h"

namespace vantric {

ENGINE_DESCRIBE(AudioOnCollision, CollisionLayerMask, PitchBridgeID)
ENGINE_DESCRIBE(PlayAudioPitched, PlayOnEnable, PitchBridgeID, UsePlayCount, EachPlayCount, UsePlayPercentage,
                PlayPercentage, ENGINE_OVERLOAD(Play), ENGINE_OVERLOAD(Play, std::string))
ENGINE_DESCRIBE(PlayAudioPitchedIndexed, PitchBridgeIDList, Play, PlayAll, PlayRandom, PlayOrdered)
ENGINE_DESCRIBE(PlayAudioPitchedLoopInvoker, StartOnEnable, PitchBridgeID, TimeDelayRange)

void AudioOnCollision::WhenCollisionEntered(const engine::Collision& collision) {
    // The mask is tested against the layer of the other object, not of the one that carries this
    // component.
    if (!CollisionLayerMask.Contains(collision.Other->GetSceneObject().Layer())) return;
    AudioSingleEffectPitchBridge::Play(PitchBridgeID);
}

void PlayAudioPitched::WhenEnabled() {
    if (PlayOnEnable) Play();
}

void PlayAudioPitched::Play(const std::string& id) {
    // Counting takes precedence: with UsePlayCount on, the percentage is ignored. With both off,
    // each request plays. At a PlayPercentage of 0.5, a draw of 0.3 plays and one of 0.7 does not.
    const bool shouldPlay =
        UsePlayCount ? CountRequest() : !UsePlayPercentage || engine::Random::Value() <= PlayPercentage;
    if (shouldPlay) AudioSingleEffectPitchBridge::Play(id);
}

bool PlayAudioPitched::CountRequest() {
    // Has to come before the remainder below, which is undefined for a divisor of 0.
    if (EachPlayCount == 0) return false;
    ++_currentPlayCount;
    // With EachPlayCount at 3, requests one and two answer false; the third answers true and
    // starts the count over.
    if (_currentPlayCount % EachPlayCount != 0) return false;
    _currentPlayCount = 0;
    return true;
}

void PlayAudioPitchedIndexed::Play(int index) {
    if (index < 0 || index >= Count()) {
        engine::Log::Error(engine::Format("Invalid index {0} with list count {1}", index, Count()), this);
        return;
    }
    AudioSingleEffectPitchBridge::Play(PitchBridgeIDList[index]);
}

void PlayAudioPitchedIndexed::PlayAll() {
    for (int i = 0; i < Count(); ++i) Play(i);
}

void PlayAudioPitchedIndexed::PlayRandom() {
    if (CheckNotEmpty(PitchBridgeIDList, "PitchBridgeIDList", this)) Play(engine::Random::Range(0, Count()));
}

void PlayAudioPitchedIndexed::PlayOrdered() {
    if (!CheckNotEmpty(PitchBridgeIDList, "PitchBridgeIDList", this)) return;
    // Three entries play in the order 1, 2, 0, 1. The check above keeps the remainder from
    // dividing by zero, and the remainder brings the index back into range if the list has shrunk.
    _currentIndex = (_currentIndex + 1) % Count();
    Play(_currentIndex);
}

void PlayAudioPitchedLoopInvoker::WhenEnabled() {
    // WhenDisabled stops the routine by this same name, so the two strings must match.
    if (StartOnEnable) StartRoutine("CRT", CRT());
}

engine::Routine PlayAudioPitchedLoopInvoker::CRT() {
    while (true) {
        // The wait comes first, so enabling is not heard at once, and a new delay is drawn for
        // each round.
        co_await engine::Seconds(VectorUtilityHyp::Random(TimeDelayRange));
        AudioSingleEffectPitchBridge::Play(PitchBridgeID);
    }
}

}  // namespace vantric
