#pragma once

#include "engine/engine.h"

// Components that ask an AudioSingleEffectPitchBridge for its sound, by ID.
namespace vantric {

/// Asks when something on certain layers hits its object.
class AudioOnCollision : public engine::Component {
public:
    engine::LayerMask CollisionLayerMask;
    std::string PitchBridgeID = "PitchID";

private:
    void WhenCollisionEntered(const engine::Collision& collision) override;

    ENGINE_CLASS(AudioOnCollision, engine::Component)
};

/// Asks on request: always, every so many times, or by chance.
class PlayAudioPitched : public engine::Component {
public:
    bool PlayOnEnable = false;
    std::string PitchBridgeID = "PitchID";
    bool UsePlayCount = false;
    /// 0 never plays.
    int EachPlayCount = 1;
    bool UsePlayPercentage = false;
    /// In 0..1.
    float PlayPercentage = 0.5f;

    void Play() { Play(PitchBridgeID); }
    void Play(const std::string& id);

private:
    void WhenEnabled() override;
    /// Answers whether this request is one that plays.
    bool CountRequest();

    int _currentPlayCount = 0;

    ENGINE_CLASS(PlayAudioPitched, engine::Component)
};

/// Asks one or all of a list of players.
class PlayAudioPitchedIndexed : public engine::Component {
public:
    std::vector<std::string> PitchBridgeIDList;

    void Play(int index);
    void PlayAll();
    void PlayRandom();
    /// Moves on first, so the very first call plays the second entry.
    void PlayOrdered();

private:
    int Count() const { return static_cast<int>(PitchBridgeIDList.size()); }

    int _currentIndex = 0;

    ENGINE_CLASS(PlayAudioPitchedIndexed, engine::Component)
};

/// Asks again and again at random intervals, while it is enabled.
class PlayAudioPitchedLoopInvoker : public engine::Component {
public:
    bool StartOnEnable = true;
    std::string PitchBridgeID;
    /// In scaled seconds.
    engine::Vector2 TimeDelayRange{0.1f, 0.2f};

private:
    void WhenEnabled() override;
    void WhenDisabled() override { StopRoutine("CRT"); }
    engine::Routine CRT();

    ENGINE_CLASS(PlayAudioPitchedLoopInvoker, engine::Component)
};

}  // namespace vantric
