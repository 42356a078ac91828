/*
 * Drives line components through small scenes and compares the points, mesh or gradient that they
 * produce with values worked out by hand. The mesh line and its trail are read back as vertices or
 * positions, while the shape, stroke, ray and fade components write into an engine `LineRenderer`.
 * Components that work over time need `Step` between the change and the check; the others act as
 * soon as they are called.
 */
#include "../geometry_test.h"
#include "geometry/lines/custom_line_renderer_trail_controller.h"
#include "geometry/lines/line_feeders.h"
#include "geometry/lines/line_renderer_radial_fade.h"
#include "geometry/lines/line_shapes.h"
#include "geometry/lines/linear_path.h"

namespace test {
namespace {

using engine::LineRenderer;
using LinesTest = GeometryTest;

TEST_F(LinesTest, AMeshLineIsAStripWhoseTextureStaysPutWhenOldPointsGo) {
    const auto line = AddGenerator<CustomLineRenderer>(R"("SetUVByLength": true, "EndColor": "#FF0000")");
    Heard cleared(line->OnBeforeClearMesh);
    for (const float z : {0, 1, 3, 4}) line->AddPosition({0, 0, z});
    ExpectSound(MeshOf(line));
    EXPECT_THAT(MeshOf(line).Normals(), testing::Each(IsNear(Vector3::Up)));

    // Four points are present, so keeping four drops nothing, and `OnBeforeClearMesh` is heard
    // once for the two calls.
    line->ClearToLastCount(4);
    line->ClearToLastCount(2);
    const engine::Mesh& mesh = MeshOf(line);
    EXPECT_EQ(cleared.Count(), 1);
    // The left edge comes first and the right edge after it, so point i owns vertices i and i + 2
    // here, and the two triangles join them into a quad.
    EXPECT_THAT(mesh.Vertices(),
                ElementsAre(Vector3{-0.5f, 0, 3}, Vector3{-0.5f, 0, 4}, Vector3{0.5f, 0, 3}, Vector3{0.5f, 0, 4}));
    EXPECT_THAT(mesh.Triangles(), ElementsAre(0, 1, 2, 2, 1, 3));
    // The first coordinate is half the distance from the original first point: 3 / 2 = 1.5 and 4 /
    // 2 = 2. Had it restarted at the oldest remaining point, the texture would slide along the
    // line whenever points were dropped.
    EXPECT_THAT(mesh.Uvs(), ElementsAre(Vector2{1.5f, 0.5f}, Vector2{2, 0.5f}, Vector2{1.5f, 0}, Vector2{2, 0}));
    EXPECT_EQ(mesh.Colors()[3], engine::Color::Red);
    line->Clear();
    // `mesh` is still valid here because clearing empties the same mesh object.
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST_F(LinesTest, SmoothingAveragesTheEarlierValues) {
    const auto line = AddGenerator<CustomLineRenderer>();
    for (const float x : {0, 8, 0}) line->AddPosition({x, 0, 0});
    line->SmoothCount = 5;
    line->AddPosition({4, 0, 0});
    std::array<Vector3, 4> points;
    line->GetPositions(points);
    // Inner points become the mean of their neighbours' values from before the pass: (8 + 4) / 2 =
    // 6 and (0 + 0) / 2 = 0. Reusing a freshly smoothed neighbour would give 2 or 3 instead. The
    // end points stay, and a `SmoothCount` above the number of points is accepted.
    EXPECT_THAT(points, ElementsAre(Vector3{0}, Vector3{0}, Vector3{6}, Vector3{4}));
    EXPECT_ANY_THROW(line->SetPosition(99, {}));
}

TEST_F(LinesTest, SidewaysAndCoincidentPointsStayFinite) {
    const auto line = AddGenerator<CustomLineRenderer>(R"("ForceDirectionToForward": true)");
    // The first two points coincide, so the direction between them has no length and normalising
    // it carelessly would yield NaN.
    for (const float x : {0, 0, 1}) line->AddPosition({x, 0, 0});
    ExpectSound(MeshOf(line));
    // The line grows from 3 to 50 points without `AddPosition`; the colours must still match the
    // vertex count after a rebuild.
    line->SetPositionCount(50);
    line->RebuildMeshColors();
    ExpectSound(MeshOf(line));
}

TEST_F(LinesTest, ATrailFallsBackToItsNewestPoints) {
    const auto trail = Add<CustomLineRendererTrailController>();
    trail->CLR = AddGenerator<CustomLineRenderer>();
    Step();
    for (int i = 0; i < 257; ++i) {
        trail->GetTransform().Translate({0, 1, 0.5f});
        Step(2);
    }
    std::array<Vector3, 128> points;
    EXPECT_EQ(trail->CLR->GetPositions(points), 128);
    // The newest point, z = 257 * 0.5 = 128.5, is the last of 128, so older points have been
    // dropped. The height stays at 0.01 although the trail's transform has climbed 257 units.
    EXPECT_THAT(points.back(), IsNear({0, 0.01f, 128.5f}));
}

TEST_F(LinesTest, ShapesFillALineRenderer) {
    const auto line = Add<LineRenderer>();
    const auto card = Add<LineRendererRoundedRectangleController>();
    card->LR = line;
    card->Apply();
    ASSERT_EQ(line->PositionCount(), 63);
    // Points 2 to 61 are the four corners with 15 points each, so the second corner starts at 17.
    // The rectangle is 3 by 2 with a corner radius of 0.25.
    EXPECT_THAT(line->Positions[2], IsNear({1.25f, 1, 0}));
    EXPECT_THAT(line->Positions[17], IsNear({1.5f, -0.75f, 0}));
    EXPECT_THAT(line->Positions[61], IsNear({-1.25f, 1, 0}));

    const auto bent = Add<SetLineRendererByCurve>(R"("Start": ".")");
    bent->LineRenderer = line;
    bent->End = Points({{10, 0, 0}})[0];
    bent->Generate();
    EXPECT_THAT(line->Positions.front(), IsNear({0.1f, 0.5f, 0}));
    EXPECT_THAT(line->Positions.back(), IsNear({9.9f, 0.75f, 0}));
}

TEST_F(LinesTest, LinesFollowStrokesGroupsAndRays) {
    WriteContent("test/line.json", R"({"name": "Line", "components": [{"class": "LineRenderer"}]})");
    const auto lines = Load(R"({"name": "Lines", "components": [{"class": "LineRenderer"},
        {"class": "LineRendererController", "Camera": "/Wall", "LineRendererList": ["."]},
        {"class": "LineRendererRaycastDraw", "InvertPointOrder": true},
        {"class": "LineRendererMultipleEffectController", "_lineRendererPrefab": "@test/line", "_canUpdate": true,
         "_offsetForAllPoints": [0, 1, 0], "_dataList": [{}, {"TransformList": ["/Wall"]}]}]},
        {"name": "Wall", "position": [4, 0, 0], "components": [{"class": "BoxCollider"}, {"class": "Camera"}]})");
    const auto line = lines->GetComponent<LineRenderer>();
    const auto pen = lines->GetComponent<LineRendererController>();
    pen->AddPoint({270, 480, 0});
    pen->SetNewStroke();
    pen->AddPoint({});
    // Screen point (270, 480) lands straight ahead of the camera at x = 4. The point added after
    // `SetNewStroke` does not join this line, the only one in the list.
    EXPECT_THAT(line->Positions, ElementsAre(IsNear({4, 0, 1.3f})));

    Step(3);
    // The ray draw has now replaced the pen's point. The wall's box is one unit wide, so its near
    // face is at 4 - 0.5 = 3.5, and the inverted order puts the hit before the origin.
    EXPECT_THAT(line->Positions, ElementsAre(IsNear({3.5f, 0, 0}), IsNear({})));
    const auto made = lines->GetComponentsInChildren<LineRenderer>();
    ASSERT_EQ(made.size(), 3u);
    // Each data entry gets its own line from the prefab, after the object's own renderer. The
    // second follows the wall at (4, 0, 0), raised by the offset of 1.
    EXPECT_THAT(made[2]->Positions, ElementsAre(Vector3{4, 1, 0}));
}

TEST_F(LinesTest, ABandSweepsAlongAndComesBackEvenWhenRestartedAtOnce) {
    const auto line = Add<LineRenderer>(R"("ColorGradient": {"Alphas": [[0, 0], [0.5, 0], [1, 0]]})");
    const auto fade = Add<LineRendererRadialFade>(R"("Duration": 1)");
    fade->LR = line;
    fade->StartFade();
    // A second start before any step must leave one running fade, not two that fight over the
    // gradient.
    fade->StartFade();
    Step(30);
    EXPECT_EQ(line->ColorGradient.Evaluate(0.1f).a, 0);
    EXPECT_GT(line->ColorGradient.Evaluate(0.45f).a, 0.7f);
    EXPECT_EQ(line->ColorGradient.Evaluate(0.6f).a, 0);
    StepSeconds(1);
    // The gradient was loaded with alpha 0 throughout, so the full alpha near the start is the
    // work of the fade.
    EXPECT_FLOAT_EQ(line->ColorGradient.Evaluate(0.01f).a, 1);
}

TEST_F(LinesTest, ARiderTakesAPathAtItsSpeedWhateverPointsCoincide) {
    const auto mover = Add<LinearPathController>();
    mover->LinearPathSampler = Add<LinearPathSampler>();
    mover->LinearPathSampler->TransformList = Points({{}, {}, {0, 0, 10}, {10, 0, 10}});
    mover->Controllable = Add<PathRider>();
    const engine::Transform& rider = mover->Controllable->GetTransform();
    mover->Setup();
    Step(180);
    // The doubled first point adds no length, so the path measures 20. After 180 steps the rider
    // has covered 15: the first leg of 10 and half of the second, where it faces right.
    EXPECT_THAT(rider.Position(), IsNear({5, 0, 10}));
    EXPECT_THAT(rider.Forward(), IsNear(Vector3::Right));

    mover->LinearPathSampler->TransformList = Points({{1, 2, 3}});
    mover->Setup();
    Step(2);
    EXPECT_THAT(rider.Position(), IsNear({1, 2, 3}));
    // A single point is a path without length: the rider is put there and the mover switches
    // itself off.
    EXPECT_FALSE(mover->CanUpdate);
}

}  // namespace
}  // namespace test
