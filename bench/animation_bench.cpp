/*
 * Times frames of two crowds, one of animated runners and one of particle fountains. Each
 * benchmark opens a world, loads one object from JSON, copies it until the crowd is full and then
 * measures frames.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

// Each key starts with its time, so the run lasts 0.6 seconds, and equal first and last keys let
// it loop without a jump. State stays at 1 here, so the transition to Stand is not taken.
constexpr const char* Runner = R"({"name": "Runner",
    "children": [{"name": "Body", "children": [{"name": "ArmL"}, {"name": "ArmR"}, {"name": "LegL"}, {"name": "LegR"}]}],
    "components": [{"class": "Animator", "Controller": {"Parameters": {"State": 1}, "Layers": [{
        "Transitions": [{"To": "Stand", "When": ["State == 2"]}],
        "States": [{"Name": "Run", "Clip": {"Loop": true, "Tracks": {
            "Body": {"Position": [[0, 0], [0.15, 0, 0.1, 0], [0.3, 0], [0.45, 0, 0.1, 0], [0.6, 0]]},
            "Body/ArmL": {"Rotation": [[0, 50, 0, 9], [0.3, -50, 0, 9], [0.6, 50, 0, 9]]},
            "Body/ArmR": {"Rotation": [[0, -50, 0, -9], [0.3, 50, 0, -9], [0.6, -50, 0, -9]]},
            "Body/LegL": {"Rotation": [[0, -40, 0, 0], [0.3, 40, 0, 0], [0.6, -40, 0, 0]]},
            "Body/LegR": {"Rotation": [[0, 40, 0, 0], [0.3, -40, 0, 0], [0.6, 40, 0, 0]]}}}},
          {"Name": "Stand"}]}]}}]})";

void FrameOfAnimators(benchmark::State& state) {
    const World world(DefaultOptions());
    const auto runner = Load(Runner)->GetComponent<Animator>();
    // Counting from 1 includes the loaded runner: an argument of 300 makes 299 copies. Random
    // starts keep the copies out of step.
    for (int64_t i = 1; i < state.range(); ++i) Instantiate(runner)->Play("Run", 0, Random::Value());
    MeasureFrames(state);
}

void FrameOfTenThousandParticles(benchmark::State& state) {
    const World world(DefaultOptions());
    const auto fountain = Load(R"({"name": "Fountain", "components": [{"class": "ParticleSystem", "Loop": true,
        "RateOverTime": 200, "Shape": {"Kind": "Cone"}, "StartSpeed": [3, 5], "Gravity": 9, "Drag": 0.5}]})");
    // With the loaded one that is 50 fountains at 200 particles a second, 10,000 a second
    // together.
    for (int i = 1; i < 50; ++i) Instantiate(fountain);
    MeasureFrames(state, 120);
}

BENCHMARK(FrameOfAnimators)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfTenThousandParticles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
