#pragma once

#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace bench {

inline constexpr double FrameTime = 1.0 / 60;

/// The project's content, a fixed seed, and a store in memory.
engine::WorldOptions DefaultOptions();

/// Adds objects to the scene: the JSON of one, or of several separated by commas. Gives the first.
engine::Ref<engine::SceneObject> Load(std::string_view objects);

/// Calls of `operator new` so far.
int64_t AllocationCount();

/// Times `action`, and reports how often one run of it allocates.
template <class Action>
void Measure(benchmark::State& state, Action action) {
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = AllocationCount();
        action();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

/// Warms the current world up, then measures its frames.
void MeasureFrames(benchmark::State& state, int warmUpFrames = 5);

}  // namespace bench
