#include <filesystem>

#include "engine/device/store.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

/// Moves its object forward every frame.
class Drifter : public Component {
public:
    Vector3 Velocity = Vector3::Forward;
    Ref<Transform> Leader;

private:
    void EachFrame() override { GetTransform().Translate(Velocity * Time::Delta(), Space::World); }

    ENGINE_CLASS(Drifter, Component)
};

ENGINE_DESCRIBE(Drifter, Velocity, Leader)

Ref<SceneObject> MakeDrifters(int64_t count) {
    const auto top = SceneObject::Create("Crowd");
    for (int64_t i = 0; i < count; ++i) {
        SceneObject::Create("Drifter", top->GetTransform())->AddComponent<Drifter>()->Leader = top->GetTransform();
    }
    return top;
}

void FrameOfMovingObjects(benchmark::State& state) {
    const World world(DefaultOptions());
    for (int64_t i = 0; i < state.range(); ++i) SceneObject::Create("Drifter")->AddComponent<Drifter>();
    MeasureFrames(state);
}

void InstantiateHundredTimesHundred(benchmark::State& state) {
    World world(DefaultOptions());
    const auto original = MakeDrifters(99);
    for (auto _ : state) {
        std::vector<Ref<SceneObject>> copies;
        for (int i = 0; i < 100; ++i) copies.push_back(Instantiate(original));
        state.PauseTiming();
        for (const auto copy : copies) Destroy(copy);
        world.Step(FrameTime);
        state.ResumeTiming();
    }
}

void CreateObjects(benchmark::State& state) {
    World world(DefaultOptions());
    for (auto _ : state) {
        const auto top = MakeDrifters(state.range());
        state.PauseTiming();
        Destroy(top);
        world.Step(FrameTime);
        state.ResumeTiming();
    }
}

void DestroySiblingsOneByOne(benchmark::State& state) {
    World world(DefaultOptions());
    for (auto _ : state) {
        state.PauseTiming();
        const auto children = MakeDrifters(state.range())->GetTransform().Children();
        state.ResumeTiming();
        for (const auto child : children) Destroy(child->GetSceneObject());
        world.Step(FrameTime);
    }
}

void ThreeHundredSaves(benchmark::State& state) {
    WorldOptions options = DefaultOptions();
    options.DataFolder = std::filesystem::temp_directory_path() / "vorplunch-bench-store";
    {
        const World world(options);
        int money = 0;
        for (auto _ : state) {
            for (int i = 0; i < 300; ++i) {
                Store::SetInt("Money", ++money);
                Store::Save();
            }
        }
    }
    std::filesystem::remove_all(options.DataFolder);
}

BENCHMARK(FrameOfMovingObjects)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(InstantiateHundredTimesHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateObjects)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DestroySiblingsOneByOne)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ThreeHundredSaves)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench
