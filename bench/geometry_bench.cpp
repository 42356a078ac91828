/*
 * Times three kinds of mesh that change as they run: a sphere deformed by noise, a line with one
 * moving point, and a trail behind a circling object. The first and last are measured over frames
 * of the world, while the line is measured by its setter alone, with no step between calls.
 */
#include "geometry/lines/custom_line_renderer.h"
#include "support/bench_world.h"

namespace {

void GeometryNoiseBlob(benchmark::State& state) {
    const engine::World world(bench::DefaultOptions());
    const auto blob = bench::Load(R"({"name": "Blob", "components": [
        {"class": "MeshFilter", "Mesh": "@common/meshes/sphere"}, {"class": "Mesh3DNoise", "Depth": 0.5}]})");
    bench::MeasureFrames(state);
    // Reported beside the time, since the cost can only be judged against the size of the mesh.
    state.counters["vertices"] = blob->GetComponent<engine::MeshFilter>()->SharedMesh()->VertexCount();
}
BENCHMARK(GeometryNoiseBlob)->Unit(benchmark::kMicrosecond);

void GeometryMeshLine(benchmark::State& state) {
    const engine::World world(bench::DefaultOptions());
    const auto object = bench::Load(R"({"name": "Line", "components": [
        {"class": "MeshFilter"}, {"class": "CustomLineRenderer", "SetUVByLength": true, "UseGradient": true}]})");
    const auto line = object->GetComponent<vantric::CustomLineRenderer>();
    // Point i lies at z = i, from 0 to 255, so the measured call moves point 100 sideways only and
    // keeps its z of 100.
    for (float z = 0; z < 256; ++z) line->AddPosition({0, 0, z});
    bench::Measure(state, [&] { line->SetPosition(100, {engine::Random::Value(), 0, 100}); });
}
BENCHMARK(GeometryMeshLine)->Unit(benchmark::kMicrosecond);

void GeometryTrail(benchmark::State& state) {
    engine::World world(bench::DefaultOptions());
    const auto runner = bench::Load(R"({"name": "Runner", "components": [{"class": "MeshFilter"},
        {"class": "CustomLineRenderer", "SetUVByLength": true}, {"class": "CustomLineRendererTrailController"}]})");
    const auto runInCircle = [&] {
        runner->GetTransform().RotateAround({10, 0, 0}, engine::Vector3::Up, 1);
        world.Step(bench::FrameTime);
    };
    // At one degree a frame, 600 frames are one and two thirds rounds, so timing starts with a
    // trail already laid.
    for (int frame = 0; frame < 600; ++frame) runInCircle();
    bench::Measure(state, runInCircle);
}
BENCHMARK(GeometryTrail)->Unit(benchmark::kMicrosecond);

}  // namespace
