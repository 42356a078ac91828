/*
 * Drives particle systems from outside values: speed, playback, emission and start size. The
 * factor-driven components map an input onto a configured range and write the result straight to
 * the system. Their overloads without arguments use the stored field, so a caller can set Factor
 * first and execute later.
 */
#include "effects/particles/particle_system_setters.h"

#include "core/util/vector_utility_hyp.h"
#include "effects/particles/particle_system_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(ParticleSystemFloatFactorController, _usePausing, _magnitudeRange, _simulationSpeedRange, _psList,
                _lastFactor, UpdateFactor)
ENGINE_DESCRIBE(ParticleSystemMultiplePlayStopController, ParticleSystemList, UseChildren, ENGINE_OVERLOAD(Play),
                ENGINE_OVERLOAD(Play, bool), ENGINE_OVERLOAD(Stop), ENGINE_OVERLOAD(Stop, bool))
ENGINE_DESCRIBE(ParticleSystemSetEmissionEnabledEffect, PS, EmissionToSet, ENGINE_OVERLOAD(Execute),
                ENGINE_OVERLOAD(Execute, bool))
ENGINE_DESCRIBE(ParticleSystemSetEmissionRateByNormalizedFactor, ENGINE_OWN(PS), Factor, UseEmissionOverTime,
                EmissionValueRange, UseScaleCurve, ScaleCurve, SetFactor, ENGINE_OVERLOAD(Execute),
                ENGINE_OVERLOAD(Execute, float))
ENGINE_DESCRIBE(ParticleSystemSetStartSizeByNormalizedFactor, ENGINE_OWN(PS), Factor, FactorRange,
                UseStartSizeMultiplier, SetFactor, ENGINE_OVERLOAD(Execute), ENGINE_OVERLOAD(Execute, float),
                _didCacheValues, _mmc)

void ParticleSystemFloatFactorController::UpdateFactor(float f) {
    // The comparison is exact. _lastFactor starts at -1, so a first factor of 0 still gets through
    // and can pause the systems.
    if (f == _lastFactor) return;
    _lastFactor = f;
    const float t = VectorUtilityHyp::InverseLerp(_magnitudeRange, f);
    // With a magnitude range of 0 to 1 and a speed range of 0 to 5, a factor of 0.5 gives 2.5.
    // This step does not clamp, so a share outside 0..1 would lead outside the speed range.
    const float speed = engine::LerpUnclamped(_simulationSpeedRange.x, _simulationSpeedRange.y, t);
    for (const auto ps : _psList) {
        ps->SimulationSpeed = speed;
        if (!_usePausing) continue;
        if (f != 0) {
            // Resumes what a factor of 0 paused. Children are left alone, here and in the pause.
            ps->Play(false);
        } else {
            ps->Pause(false);
        }
    }
}

void ParticleSystemMultiplePlayStopController::Play(bool useChildren) {
    for (const auto ps : ParticleSystemList) ps->Play(useChildren);
}

void ParticleSystemMultiplePlayStopController::Stop(bool useChildren) {
    for (const auto ps : ParticleSystemList) ps->Stop(useChildren);
}

void ParticleSystemSetEmissionEnabledEffect::Execute(bool emissionToSet) {
    ParticleSystemUtilityHyp::SetEmissionEnabled(*PS, emissionToSet);
}

void ParticleSystemSetEmissionRateByNormalizedFactor::Execute(float factor) {
    // The curve reshapes the factor before the range applies, so the range still sets the units of
    // the rate. Without it, 0.25 over 0 to 100 gives 25.
    if (UseScaleCurve) factor = ScaleCurve.Evaluate(factor);
    const float rate = VectorUtilityHyp::Lerp(EmissionValueRange, factor);
    (UseEmissionOverTime ? PS->RateOverTime : PS->RateOverDistance) = rate;
}

void ParticleSystemSetStartSizeByNormalizedFactor::Execute(float factor) {
    const float multiplier = VectorUtilityHyp::Lerp(FactorRange, factor);
    if (UseStartSizeMultiplier) {
        // Overwrites the multiplier, so no base value has to be kept.
        PS->StartSize.SetMultiplier(multiplier);
        return;
    }
    // The copy must be taken before the line below overwrites the start size. Only this branch
    // takes it, so earlier calls in multiplier mode are part of the base. A size of 3 with a
    // multiplier of 2 gives 6 on the second call as well, not 12.
    if (!std::exchange(_didCacheValues, true)) _mmc = PS->StartSize;
    PS->StartSize = _mmc.Scaled(multiplier);
}

}  // namespace vantric
