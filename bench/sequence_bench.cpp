/*
 * Measures frames in which many tweens run at once. The huge duration keeps them from finishing
 * while the frames are timed.
 */
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

void FrameOfTweenSteps(benchmark::State& state) {
    const World world(DefaultOptions());
    const auto mover = Load(R"({"name": "Mover",
        "children": [{"name": "Target"}, {"name": "End", "position": [5, 0, 0], "rotation": [0, 90, 0]}],
        "components": [{"class": "TweenPositionRotationScaleEffect", "_executeInEnable": true, "_duration": 1e6,
                        "_targetTransform": "./Target", "_startTransform": ".", "_endTransform": "./End"}]})");
    // Starts at 1 because the loaded mover counts too: an argument of 1000 makes 999 copies.
    for (int64_t i = 1; i < state.range(); ++i) Instantiate(mover);
    MeasureFrames(state);
}

BENCHMARK(FrameOfTweenSteps)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
