/*
 * Measures what a menu costs while nothing in it changes, once as whole frames and once as the
 * overlay's drawing alone. Both benchmarks load the same menu; the second sends its triangles to a
 * list that drops them, so no rasterising is timed.
 */
#include "engine/canvas/internal/canvas_system.h"
#include "engine/canvas/text.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

/// Takes triangles and draws nothing.
class DiscardingList : public DrawList {
    const Camera& Viewer() const override { throw Error("the screen has no camera"); }
    void Add(const MeshDraw&, std::span<const MeshInstance>) override {}
    // Handing the vertex pointer to DoNotOptimize keeps the compiler from treating the vertices as
    // unused.
    void Add(const TriangleDraw& draw) override { benchmark::DoNotOptimize(draw.Vertices.data()); }
};

/// A grid of 100 round buttons with outlined captions.
void LoadMenu() {
    const auto menu = Load(R"({"name": "Menu", "components": [{"class": "RectTransform"}, {"class": "Canvas"},
        {"class": "GridLayoutGroup", "CellSize": [100, 44]}], "children": [
        {"name": "Item", "components": [{"class": "RectTransform"}, {"class": "Image", "CornerRadius": 12},
            {"class": "Button"}, {"class": "Text", "Text": "Level 关卡", "FontSize": 16, "OutlineWidth": 2}]}]})");
    const Ref<Transform> top = menu->GetTransform();
    // Child 0 is the loaded item, so 99 copies make 100.
    for (int i = 1; i < 100; ++i) Instantiate(Ref<Transform>(top->Child(0)), top);
}

void IdleCanvasFrame(benchmark::State& state) {
    const World world(DefaultOptions());
    LoadMenu();
    MeasureFrames(state);
}

void IdleCanvasTriangles(benchmark::State& state) {
    const World world(DefaultOptions());
    LoadMenu();
    DiscardingList list;
    Overlay& canvases = GetSystem<CanvasSystem>();
    // One draw before the timing keeps any work that only the first draw does out of the result.
    canvases.DrawOverlay(list);
    Measure(state, [&] { canvases.DrawOverlay(list); });
}

BENCHMARK(IdleCanvasFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleCanvasTriangles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
