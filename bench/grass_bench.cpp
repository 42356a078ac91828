#include "effects/particles/particle_kill.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

constexpr int BladeCount = 20'000;

/// One cutting pass of a mower through a patch of 20,000 blades on a 100 by 100 grid, with a death burst and a
/// replacement blade at each cut.
void CuttingPassOverTwentyThousandBlades(benchmark::State& state) {
    const World world(DefaultOptions());
    const auto patch = Load(R"({"name": "Patch", "components": [
        {"class": "ParticleSystem", "PlayOnEnable": false, "SimulationSpace": "Self", "MaxParticles": 20000,
         "StartLifetime": 1000, "StartSpeed": 0},
        {"class": "ParticleSystemPeriodicProximityKillController", "TargetTransform": "/Mower", "TargetRadius": 3,
         "DeathPS": "/Dust", "DeathPSTransform": "/Dust", "DeathPSCount": 5, "NewPS": "/Stubble"}]},
        {"name": "Mower", "position": [50, 0, 50]},
        {"name": "Dust", "components": [{"class": "ParticleSystem", "PlayOnEnable": false, "MaxParticles": 1000}]},
        {"name": "Stubble", "components": [{"class": "ParticleSystem", "PlayOnEnable": false, "MaxParticles": 1000,
                                            "SimulationSpace": "Self"}]})");
    const auto grass = patch->GetComponent<ParticleSystem>();
    const auto cutter = patch->GetComponent<vantric::ParticleSystemPeriodicProximityKillController>();
    std::vector<Particle> blades(BladeCount);
    for (int i = 0; i < BladeCount; ++i) {
        blades[i].Position = {static_cast<float>(i % 200) * 0.5f, 0, static_cast<float>(i / 200)};
        blades[i].StartLifetime = 1000;
    }
    const auto dust = FindNamed("Dust")->GetComponent<ParticleSystem>();
    const auto stubble = FindNamed("Stubble")->GetComponent<ParticleSystem>();
    // The first bursts give the other systems room for their particles, once.
    grass->SetParticles(blades);
    cutter->CustomUpdate();
    Measure(state, [&] {
        state.PauseTiming();
        grass->SetParticles(blades);
        dust->Clear();
        stubble->Clear();
        state.ResumeTiming();
        cutter->CustomUpdate();
    });
}

BENCHMARK(CuttingPassOverTwentyThousandBlades)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
