/*
 * Times the navigation mesh on one yard: finding a path across it, baking it, and looking up the
 * nearest point. The path and lookup benchmarks bake once and register the data before timing, so
 * only the query is measured.
 */
#include "engine/navigation/navigation.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

/// A level 60 units square with a block every 6 units: the ground of a crowded yard.
Ref<NavMeshData> BakeYard() {
    // The list of children is left open here; each block adds itself with a leading comma, and the
    // brackets are closed when the text is loaded.
    std::string objects = R"({"name": "Yard", "children": [{"position": [0, -0.5, 0], "scale": [60, 1, 60],
        "components": [{"class": "MeshFilter", "Mesh": "@common/meshes/box"}]})";
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            // Nine columns and nine rows run from -24 to 24 with the middle one at 0, which makes
            // 81 blocks.
            const Vector3 at{static_cast<float>(column * 6 - 24), 1, static_cast<float>(row * 6 - 24)};
            objects += Format(R"(, {{"position": [{0}, {1}, {2}], "scale": [2, 2, 2],
                "components": [{{"class": "MeshFilter", "Mesh": "@common/meshes/box"}}]}})",
                              at.x, at.y, at.z);
        }
    }
    const auto yard = Load(objects + "]}");
    const auto data = CreateAsset<NavMeshData>();
    data->Bake(yard->GetTransform());
    return data;
}

void NavigationPathAcrossALevel(benchmark::State& state) {
    World world(DefaultOptions());
    Navigation::AddData(BakeYard());
    NavMeshPath path;
    int corners = 0;
    Measure(state, [&] {
        // The ends lie near opposite corners, outside the grid of block centres, so the path has
        // to cross the whole field.
        Navigation::CalculatePath({-28, 0, -28}, {28, 0, 27}, path);
        corners = static_cast<int>(path.Corners().size());
    });
    state.counters["corners"] = corners;
}
BENCHMARK(NavigationPathAcrossALevel)->Unit(benchmark::kMicrosecond);

void NavigationBakeALevel(benchmark::State& state) {
    World world(DefaultOptions());
    // Building the text and loading the yard are timed along with the bake itself.
    for (auto _ : state) benchmark::DoNotOptimize(BakeYard());
}
BENCHMARK(NavigationBakeALevel)->Unit(benchmark::kMillisecond);

void NavigationNearestPoint(benchmark::State& state) {
    World world(DefaultOptions());
    Navigation::AddData(BakeYard());
    Measure(state, [&] { benchmark::DoNotOptimize(Navigation::SamplePosition({-28, 0.5f, -28}, 1)); });
}
BENCHMARK(NavigationNearestPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
