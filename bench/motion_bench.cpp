/*
 * Times frames of 10,000 objects that each carry one motion component, which every registration
 * below passes in as JSON.
 */
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

constexpr int Count = 10'000;

void FrameOfTenThousand(benchmark::State& state, const char* component) {
    const World world(DefaultOptions());
    // Doubled braces come out of Format as single ones, and {0} takes the component's text.
    const auto mover = Load(Format(R"({{"name": "Mover", "components": [{0}]}})", component));
    for (int i = 1; i < Count; ++i) Instantiate(mover);
    MeasureFrames(state);
}

BENCHMARK_CAPTURE(FrameOfTenThousand, RepeatingTweens,
                  R"({"class": "RepeatableScaleTween", "TargetTransform": ".", "StartOnEnable": true})")
    ->Unit(benchmark::kMillisecond);
// Were the Duration short, the tweens would end and later frames would time finished ones.
BENCHMARK_CAPTURE(FrameOfTenThousand, OneShotTweens,
                  R"({"class": "RestartableScaleTween", "Duration": 10000, "StartOnEnable": true})")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfTenThousand, Oscillators, R"({"class": "SineUpDown"})")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
