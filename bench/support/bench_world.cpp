/*
 * Sets up worlds for the benchmarks and replaces the global operator new and delete, so that
 * Measure can count allocations as the difference of two readings.
 */
#include "support/bench_world.h"

#include <cstdlib>

#include "engine/scene/scenes.h"

namespace {

// One count per thread: what other threads allocate does not show in a measurement.
thread_local int64_t allocationCount = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which the next line would take for exhausted memory.
    void* memory = std::malloc(std::max<size_t>(size, 1));
    if (!memory) throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace bench {

engine::WorldOptions DefaultOptions() {
    return {.ContentFolders = {CONTENT_FOLDER}, .Seed = 1};
}

engine::Ref<engine::SceneObject> Load(std::string_view objects) {
    return engine::Scenes::AddFromText(engine::Format(R"({{"objects": [{0}]}})", objects)).at(0);
}

int64_t AllocationCount() {
    return allocationCount;
}

void MeasureFrames(benchmark::State& state, int warmUpFrames) {
    engine::World& world = engine::World::Current();
    for (int frame = 0; frame < warmUpFrames; ++frame) world.Step(FrameTime);
    Measure(state, [&] { world.Step(FrameTime); });
}

}  // namespace bench
