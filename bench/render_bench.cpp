/*
 * Times pictures and plain frames of scenes made in code or from JSON text. Each benchmark
 * constructs its World first, as the objects go into the current one, fills it, and hands over to
 * MeasurePictures, which captures images, or to MeasureFrames, which only steps the world.
 */
#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shape_mesh.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace engine;

// Has no enclosing brackets: Load places the text inside an objects array, so the entries need
// only commas between them.
constexpr std::string_view SunlitGround = R"(
    {"name": "Camera", "position": [0, 12, -14], "rotation": [28, 0, 0], "components": [{"class": "Camera"}]},
    {"name": "Sun", "rotation": [50, -35, 0], "components": [{"class": "Light"}]},
    {"name": "Ground", "position": [0, -0.5, 100], "scale": [200, 1, 300], "components": [
        {"class": "MeshFilter", "Mesh": "@common/meshes/box"}, {"class": "MeshRenderer", "CastShadows": false}]})";

constexpr std::string_view PersonAndHouse = R"(
    {"name": "Person", "components": [{"class": "MeshRenderer"}, {"class": "MeshFilter", "Mesh": {
        "class": "ComposedMesh", "Parts": [
            {"Shape": "Sphere", "Segments": 8, "Position": [0, 1.25, 0], "Scale": [0.4, 0.4, 0.4]},
            {"Position": [0, 0.8, 0], "Scale": [0.4, 0.5, 0.25]},
            {"Position": [0.28, 0.8, 0], "Scale": [0.12, 0.5, 0.12], "Mirror": "X"},
            {"Position": [0.11, 0.28, 0], "Scale": [0.16, 0.56, 0.16], "Mirror": "X"}]}}]},
    {"name": "House", "components": [{"class": "MeshRenderer"}, {"class": "MeshFilter", "Mesh": {
        "class": "ComposedMesh", "Parts": [
            {"Position": [0, 4, 0], "Scale": [4, 8, 4]},
            {"Shape": "Quad", "Position": [-1.2, 1.5, -2.02], "Scale": [0.7, 1, 1], "Color": "#6090D0",
             "Repeat": [3, 4, 1], "Step": [1.2, 1.7, 0]}]}}]})";

void BuildTwoThousandShapes() {
    Load(SunlitGround);
    std::array<Ref<Material>, 8> materials;
    for (Ref<Material>& material : materials) material = CreateAsset<Material>();
    const std::array shapes{Shape::Box, Shape::Sphere, Shape::Cylinder, Shape::Cone};
    for (int i = 0; i < 2000; ++i) {
        const auto object = SceneObject::Create("Shape");
        // Twenty to a row, by integer division: x runs from -6 to 5.4, and z from 6 to 45.6 over a
        // hundred rows.
        object->GetTransform().SetPosition({i % 20 * 0.6f - 6, 0.5f, i / 20 * 0.4f + 6});
        object->GetTransform().SetLocalScale(Vector3::One * 0.3f);
        object->AddComponent<MeshFilter>()->SetSharedMesh(BuiltInMesh(shapes[i % 4]));
        // The shape changes with each object and the material after every four, so 32 in a row
        // hold all pairs. Object 37 is a sphere (37 % 4 = 1) with material 1 (37 / 4 % 8).
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[i / 4 % 8]);
    }
}

void MeasurePictures(benchmark::State& state) {
    // An untimed first picture keeps one-time preparation out of the measurement.
    Drawing::Capture();
    Measure(state, [] { Drawing::Capture(); });
    state.counters["draw_calls"] = Drawing::Statistics().DrawCalls;
    state.counters["triangles"] = Drawing::Statistics().Triangles;
}

void PictureOfTwoThousandShapes(benchmark::State& state) {
    const World world(DefaultOptions());
    BuildTwoThousandShapes();
    MeasurePictures(state);
}

void UndrawnFrameOfTwoThousandShapes(benchmark::State& state) {
    const World world(DefaultOptions());
    BuildTwoThousandShapes();
    MeasureFrames(state);
}

/// 300 people between 40 houses, for each way of smoothing edges.
void PictureOfAStreet(benchmark::State& state) {
    const World world(DefaultOptions());
    Load(SunlitGround);
    Load(PersonAndHouse);
    const auto person = FindNamed("Person");
    const auto house = FindNamed("House");
    for (int i = 0; i < 300; ++i) Instantiate(person, {i % 10 - 4.5f, 0, i / 10 * 1.5f}, {});
    // Two rows: even numbers stand at x -9 and odd ones at 9, with z from 0 to 114.
    for (int i = 0; i < 40; ++i) Instantiate(house, {i % 2 * 18.f - 9, 0, i / 2 * 6.f}, {});
    // Only the template is hidden, once it has been copied; it stands at the origin, between the
    // two rows.
    house->SetActive(false);
    RenderSettings::Current()->AntiAliasing = static_cast<AntiAliasing>(state.range());
    state.SetLabel(NameOf(RenderSettings::Current()->AntiAliasing));
    MeasurePictures(state);
}

// CPU time is counted over all threads of the process, while wall time decides how many iterations
// run.
BENCHMARK(PictureOfTwoThousandShapes)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(UndrawnFrameOfTwoThousandShapes)->Unit(benchmark::kMicrosecond);
BENCHMARK(PictureOfAStreet)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace bench
