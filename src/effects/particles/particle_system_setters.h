#pragma once

#include "engine/engine.h"
#include "engine/particles/particle_system.h"

namespace vantric {

/// Maps a factor, such as a speed, to the simulation speed of several systems, and may pause them at 0.
class ParticleSystemFloatFactorController : public engine::Component {
public:
    /// A factor equal to the last one changes nothing.
    void UpdateFactor(float f);

private:
    bool _usePausing = false;
    engine::Vector2 _magnitudeRange{0, 1};
    engine::Vector2 _simulationSpeedRange{0, 5};
    std::vector<engine::Ref<engine::ParticleSystem>> _psList;
    float _lastFactor = -1;

    ENGINE_CLASS(ParticleSystemFloatFactorController, engine::Component)
};

/// Plays and stops a list of systems together. Stopping lets the live particles finish.
class ParticleSystemMultiplePlayStopController : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystemList;
    bool UseChildren = false;

    void Play() { Play(UseChildren); }
    void Stop() { Stop(UseChildren); }
    void Play(bool useChildren);
    void Stop(bool useChildren);

    ENGINE_CLASS(ParticleSystemMultiplePlayStopController, engine::Component)
};

/// Switches a system's emission.
class ParticleSystemSetEmissionEnabledEffect : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> PS;
    bool EmissionToSet = false;

    void Execute() { Execute(EmissionToSet); }
    void Execute(bool emissionToSet);

    ENGINE_CLASS(ParticleSystemSetEmissionEnabledEffect, engine::Component)
};

/// Sets a system's emission rate, over time or over distance, from a factor in 0..1.
class ParticleSystemSetEmissionRateByNormalizedFactor : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> PS;
    float Factor = 0;
    /// Else the rate over distance.
    bool UseEmissionOverTime = true;
    engine::Vector2 EmissionValueRange{0, 100};
    bool UseScaleCurve = false;
    engine::Curve ScaleCurve = engine::Curve::EaseInOut();

    void SetFactor(float factor) { Factor = factor; }
    void Execute() { Execute(Factor); }
    void Execute(float factor);

    ENGINE_CLASS(ParticleSystemSetEmissionRateByNormalizedFactor, engine::Component)
};

/// Scales a system's start size by a factor in 0..1, mapped onto a range. The size as first read is the base of every
/// later call, so calls do not compound.
class ParticleSystemSetStartSizeByNormalizedFactor : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> PS;
    float Factor = 0;
    engine::Vector2 FactorRange{0, 100};
    /// Sets the start size's multiplier instead of scaling it.
    bool UseStartSizeMultiplier = false;

    void SetFactor(float factor) { Factor = factor; }
    void Execute() { Execute(Factor); }
    void Execute(float factor);

private:
    bool _didCacheValues = false;
    engine::ParticleValue _mmc;

    ENGINE_CLASS(ParticleSystemSetStartSizeByNormalizedFactor, engine::Component)
};

}  // namespace vantric
