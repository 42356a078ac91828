#include "effects/painting/uv_painting_controller.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

/// One brush stamp into a paint texture of the default size, 1024 by 1024, on the software rasteriser.
void StampIntoTheDefaultPaint(benchmark::State& state) {
    const World world(DefaultOptions());
    const auto painter = Load(R"({"name": "Painter", "components": [{"class": "UVPaintingController",
        "RTMaterial": "@common/materials/paint_stamp", "BrushTexture": "@common/textures/brush_soft"}]})")
                             ->GetComponent<vantric::UVPaintingController>();
    painter->ClearTexture();
    painter->PaintOnUV({0.5f, 0.5f});
    float u = 0;
    for (auto _ : state) {
        u = u < 1 ? u + 0.01f : 0;
        painter->PaintOnUV({u, 0.5f});
    }
}

BENCHMARK(StampIntoTheDefaultPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
