#include "engine/audio/audio_source.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

/// As the runner leaves a level in which it has just eaten every piece: each piece's source still plays its bite,
/// and the level is destroyed.
void AudioDestroyingSourcesThatPlay(benchmark::State& state) {
    World world(DefaultOptions());
    const auto bite = Load(R"({"name": "Bite", "components": [{"class": "AudioSource",
                                 "Clip": "@vorplunch/sounds/bite1"}]})")
                          ->GetComponent<AudioSource>()
                          ->Clip();
    const int64_t count = state.range();
    Measure(state, [&] {
        const auto level = SceneObject::Create("Level");
        for (int64_t i = 0; i < count; ++i) {
            SceneObject::Create("Piece", level->GetTransform())->AddComponent<AudioSource>()->PlayOneShot(bite);
        }
        DestroyImmediate(level);
    });
    state.SetComplexityN(count);
}

BENCHMARK(AudioDestroyingSourcesThatPlay)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace bench
