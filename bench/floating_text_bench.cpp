#include "support/bench_world.h"
#include "ui/floatingtext/floating_text_controller.h"

namespace bench {
namespace {

using namespace engine;

constexpr const char* Stage = R"({"name": "UI", "components": [{"class": "RectTransform"}, {"class": "Canvas"},
    {"class": "FloatingTextController", "ScreenSpaceCanvasRectTransform": ".", "DefaultScreenSpaceParentRectTransform": ".",
     "DefaultScreenSpaceFloatingTextPrefab": "@interface-gallery/pop_text"}]})";

/// A floating text from the pool, from its spawn to its return.
void FloatingTextPooledRun(benchmark::State& state) {
    const World world(DefaultOptions());
    const auto controller = Load(Stage)->GetComponent<vantric::FloatingTextController>();
    controller->SpawnScreenSpaceFloatingText("+10", Vector3{100, 100, 0})->Complete();
    Measure(state, [&] { controller->SpawnScreenSpaceFloatingText("+10", Vector3{100, 100, 0})->Complete(); });
}

/// A copy of the same template made and destroyed, as a spawner without a pool does.
void FloatingTextCopiedRun(benchmark::State& state) {
    const World world(DefaultOptions());
    const Ref<Transform> root = Load(Stage)->GetTransform();
    const auto prefab = Content::Load<SceneObject>("interface-gallery/pop_text");
    Measure(state, [&] { DestroyImmediate(*Instantiate(prefab, root)); });
}

BENCHMARK(FloatingTextPooledRun);
BENCHMARK(FloatingTextCopiedRun);

}  // namespace
}  // namespace bench
