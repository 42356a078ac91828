#pragma once

#include "engine/particles/particle_system.h"

namespace vantric {

/// A particle system's start colour and emission switch.
class ParticleSystemUtilityHyp {
public:
    /// Replaces any gradient or random choice.
    static void SetStartColor(engine::ParticleSystem& ps, engine::Color c) { ps.StartColor = c; }
    static engine::Color GetStartColor(const engine::ParticleSystem& ps) { return ps.StartColor.Constant; }
    /// Live particles live on.
    static void SetEmissionEnabled(engine::ParticleSystem& ps, bool value) { ps.EmissionEnabled = value; }
};

}  // namespace vantric
