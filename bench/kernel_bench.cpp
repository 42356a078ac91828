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

/// Uses an empty reference every frame, one that no field holds, so that the log looks for its holder in vain.
class EmptyReferenceUser : public Component {
private:
    void EachFrame() override { Ref<Transform>()->Translate(Vector3::Up, Space::World); }

    ENGINE_CLASS(EmptyReferenceUser, Component)
};

ENGINE_DESCRIBE(EmptyReferenceUser)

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

/// A word of small letters for each number.
std::string WordOf(int64_t number) {
    std::string word;
    for (; word.empty() || number > 0; number /= 26) word += static_cast<char>('a' + number % 26);
    return word;
}

/// A warning about each of so many objects, each with a word of its own: the log shows its budget of lines, and then
/// only counts.
void LogAWarningOfItsOwnForEachObject(benchmark::State& state) {
    int64_t lines = 0;
    WorldOptions options = DefaultOptions();
    options.LogSink = [&lines](const LogEntry&) { ++lines; };
    const World world(options);
    std::vector<Ref<SceneObject>> objects;
    for (int64_t i = 0; i < state.range(); ++i) objects.push_back(SceneObject::Create(WordOf(i)));
    Measure(state, [&] {
        for (int64_t i = 0; i < state.range(); ++i) Log::Warning("The " + WordOf(i) + " is unknown", objects[i].Get());
    });
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * state.range());
}

/// A frame in which each of so many objects fails on an empty reference, which the log names where a field holds it.
void FrameOfObjectsThatEachFailOnAnEmptyReference(benchmark::State& state) {
    WorldOptions options = DefaultOptions();
    options.LogSink = [](const LogEntry&) {};
    const World world(options);
    for (int64_t i = 0; i < state.range(); ++i) SceneObject::Create("User")->AddComponent<EmptyReferenceUser>();
    MeasureFrames(state, 1);
    state.SetItemsProcessed(state.iterations() * state.range());
}

/// The first frame of so many objects, each with a component that asks before it for a scene singleton that the
/// scene does not have.
void FirstFrameOfObjectsThatEachAskForAMissingSingleton(benchmark::State& state) {
    WorldOptions options = DefaultOptions();
    options.LogSink = [](const LogEntry&) {};
    const ClassInfo& asker = ClassInfo::Require("LivesBridge", Component::StaticClass());
    for (auto _ : state) {
        state.PauseTiming();
        {
            World world(options);
            for (int64_t i = 0; i < state.range(); ++i) SceneObject::Create("Asker")->AddComponent(asker);
            state.ResumeTiming();
            world.Step(FrameTime);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

/// A search of a scene of so many objects for a class of which it has none.
void SearchForAClassThatTheSceneLacks(benchmark::State& state) {
    const World world(DefaultOptions());
    for (int64_t i = 0; i < state.range(); ++i) SceneObject::Create("Drifter")->AddComponent<Drifter>();
    Measure(state, [] { benchmark::DoNotOptimize(FindFirst<EmptyReferenceUser>(Inactive::Include)); });
}

BENCHMARK(FrameOfObjectsThatEachFailOnAnEmptyReference)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrameOfObjectsThatEachAskForAMissingSingleton)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchForAClassThatTheSceneLacks)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LogAWarningOfItsOwnForEachObject)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfMovingObjects)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(InstantiateHundredTimesHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateObjects)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DestroySiblingsOneByOne)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ThreeHundredSaves)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench
