/*
 * Builds small scenes from JSON text, runs a placement component or tool on them, and compares the
 * resulting transforms or sampled points with values worked out by hand. Make creates the object
 * under test, The fetches a component from the scene, and the step helpers let frames pass. Where
 * a test repeats one procedure, it loops over a table whose rows pair component fields with the
 * expected outcome. Random placement is tested either by narrowing its range to one value or by
 * checking bounds and proportions.
 */
#include "effects/transform/placement_tools.h"
#include "effects/transform/position_controllers.h"
#include "effects/transform/rectangle_spreading.h"
#include "effects/transform/volume_samplers.h"
#include "support/motion_test.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

class Placing : public MotionTest {};

TEST_F(Placing, RingsGrowByTheFirstRingsCount) {
    const std::tuple<const char*, int, Vector3> cases[] = {{R"("_countPerRadius": 6)", 0, {}},
                                                           {R"("_countPerRadius": 6)", 1, {0.2f, 0, 1}},
                                                           {R"("_countPerRadius": 6)", 4, {-0.2f, 0, 1}},
                                                           {R"("_countPerRadius": 6)", 19, {0.6f, 0, 1}},
                                                           {R"("_useRadius2": true)", 10, {0, 0.25f, 1}},
                                                           {R"("_countPerRadius": 0)", 3, {-0.4f, 0, 1}}};
    // With six places on the first ring the second holds twelve, so index 19 (1 + 6 + 12) opens
    // the third ring at radius 0.6, and index 4 lies opposite index 1. A count of zero is expected
    // to act like a count of one: rings of one and two, with index 3 at radius 0.4 opposite index
    // 2.
    for (const auto& [fields, index, expected] : cases) {
        // The equal ends of the random range pin the offset to 1, which makes z predictable. Index
        // 0 is expected at the bare centre, without that offset.
        Make(Format(R"({{"class": "CirclePositionController", "_addTransformPosition": false,
            "_randomOffsetAxisRange": [1, 1], {0}}})",
                    fields));
        EXPECT_THAT(The<PositionController>().GetPositionForIndex(index), IsNear(expected)) << index;
    }
}

TEST_F(Placing, SpawningAddsUpAndDespawningClears) {
    WriteContent("test/dot.json", R"({"name": "Dot"})");
    auto& it = Make(R"({"class": "SpherePositionController", "_transform": ".", "_radius": 2},
        {"class": "PositionSpawnController", "_transform": ".", "_prefab": "@test/dot", "_positionController": "."})",
                    R"("position": [50, 0, 0])");
    The<PositionSpawnController>().Spawn();
    ASSERT_EQ(it.ChildCount(), 20);
    // The parent stands at x = 50, so a dot placed around the world origin would show a local
    // length near 50 and fail.
    for (const auto dot : it.Children()) EXPECT_LE(dot->LocalPosition().Length(), 2.001f);
    The<PositionSpawnController>().Despawn();
    // The children are counted after a frame, so removal may be deferred until then.
    Step();
    EXPECT_EQ(it.ChildCount(), 0);
}

TEST_F(Placing, ACapsulesCapsGetTheirShareByVolume) {
    Make(R"({"class": "CapsulePositionController", "_radius": 0.75, "_height": 3})");
    int inCaps = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 point = The<CapsulePositionController>().GetRandomPosition();
        // The nearest point on the capsule's axis is found by clamping z to half the height; the
        // distance to it is limited by the radius in both the cylinder and the caps.
        ASSERT_LE(Distance(point, {0, 0, Clamp(point.z, -1.5f, 1.5f)}), 0.751f);
        inCaps += std::abs(point.z) > 1.5f;
    }
    // The two caps form a sphere of 0.5625 pi and the cylinder holds 1.6875 pi, so a quarter of
    // the 2000 points is expected in the caps. The tolerance is about 3.6 standard deviations.
    EXPECT_NEAR(inCaps, 500, 70);
}

TEST_F(Placing, GuidesShowTheSelectedRingsWithoutUsingUpRandomNumbers) {
    auto& it =
        Make(R"({"class": "CirclePositionController", "_transform": ".", "_canDrawGizmos": true, "_debugCount": 2})");
    std::vector<Vector3> centers;
    Guides::SetSink([&](const Guide& box) { centers.push_back((box.From + box.To) / 2); });
    // This copy of the generator's state predicts the next random value, so the comparison at the
    // end fails if drawing has advanced the shared source.
    RandomSource before = Random::Source();
    // Nothing is selected here, so this call must add no box; the two centres below come from the
    // call with a selection.
    Guides::DrawScene();
    Guides::DrawScene(it.GetSceneObject());
    EXPECT_THAT(centers, ElementsAre(IsNear({}), IsNear({0.2f, 0, 0})));
    EXPECT_EQ(Random::Value(), before.Value());
}

TEST_F(Placing, ToolsRearrangeChildren) {
    const std::tuple<const char*, const char*, Vector3, Vector3> cases[] = {
        {R"({"class": "LocalSpacePositionGroupController", "_centerPositionTransform": ".", "_transformList": ["./A", "./B", "./C"]})",
         "Refresh",
         {-0.15f, 0, 0},
         {0.15f, 0, 0}},
        {R"({"class": "PositionRoundingSnapHelper", "RoundYPosition": false, "TransformList": ["./A", "./C"]})",
         "ApplyRounding",
         {2, 0.4f, 0},
         {4, 0, 0}},
        {R"({"class": "ChangeObjectSpacing", "Parent": ".", "SpacingFactor": 2})",
         "ExecuteSpacing",
         {2.5f, 0.8f, 0},
         {4.5f, 0, 0}},
        {R"({"class": "ChangeObjectSpacing", "Parent": ".", "SnapPositionFactor": 0})",
         "ExecuteSnapPosition",
         {2.5f, 0.4f, 0},
         {3.5f, 0, 0}},
        {R"({"class": "PositionChildrenHelper"})", "Align", {2.5f, 0.4f, 0}, {2.5f, 0.4f, 90}}};
    // Rounding takes halves to the even number, 2.5 to 2 and 3.5 to 4. Spacing by 2 matches
    // scaling away from the smallest coordinate on each axis: x goes from 3.5 to 2.5 + 2 * 1 =
    // 4.5, and y from 0.4 to 0.8. A snap factor of 0 leaves the children where they were.
    for (const auto& [tool, operation, first, last] : cases) {
        auto& it = Make(tool, R"("children": [{"name": "A", "position": [2.5, 0.4, 0]},
            {"name": "B", "position": [3, 0, 0], "active": false}, {"name": "C", "position": [3.5, 0, 0]}])");
        it.SendMessage(operation);
        EXPECT_THAT(it.Child(0).Position(), IsNear(first)) << operation;
        EXPECT_THAT(it.Child(2).Position(), IsNear(last)) << operation;
    }
}

TEST_F(Placing, ChildrenAreRegroupedByCell) {
    Make(
        R"({"class": "ReparentTransformsPerPosition", "SourceRootList": ["."], "TargetRoot": ".", "ReferenceTransform": "."})",
        R"("scale": [2, 2, 2], "children": [
        {"name": "A", "position": [0.45, 0, 0]}, {"name": "B", "position": [0.5, -2, 0]}, {"name": "C"}])");
    // Cells are chosen in the reference's local space: A at 0.45 rounds to 0 although its world x
    // is 0.9, and B at 0.5 rounds up to 1. The new cell object sits at twice its cell number
    // because of the scale, while B keeps its world position.
    The<ReparentTransformsPerPosition>().Reparent();
    EXPECT_EQ(Get<Transform>("/It/(0, 0, 0)")->ChildCount(), 2);
    EXPECT_THAT(Get<Transform>("/It/(1, -2, 0)")->Position(), IsNear({2, -4, 0}));
    EXPECT_THAT(Get<Transform>("/It/(1, -2, 0)/B")->Position(), IsNear({1, -4, 0}));
}

TEST_F(Placing, ARectangleSpreadsToItsLimitsAndTakesItsRimAlong) {
    auto& it = Make(R"({"class": "RectangleSpreadingController", "CenterTransformToScalePosition": "./Top",
         "SideRootScaleYTransform": "./Lump", "TopChunkList": ["."]},
        {"class": "RectangleSpreadingTopChunk", "MainTransform": "./Rim", "OuterTransform": "./Outer",
         "CenterTransform": "./Middle", "InnerTransform": "./Inner", "CornerTransform": "./Corner"})",
                    R"("children": [{"name": "Top"}, {"name": "Lump"}, {"name": "Rim"}, {"name": "Outer"},
         {"name": "Middle"}, {"name": "Inner"}, {"name": "Corner", "position": [0, 3, 0]}])");
    auto& dough = The<RectangleSpreadingController>();
    // Listening starts before any spreading, so the count at the end covers every call in this
    // test.
    const Heard full(dough.OnLimitsReached);
    StepTenths(1);
    // 5 times 2 times the tenth of a second just stepped is 1, the growth expected here. Only the
    // right edge moves, so the centre shifts by half of that.
    dough.UpdateSpreadingDirection({5, 0, 0}, 2);
    EXPECT_THAT(it.Find("Top")->LocalScale(), IsNear({2, 1, 1}));
    EXPECT_THAT(it.Find("Top")->Position(), IsNear({0.5f, 0, 0}));
    EXPECT_FLOAT_EQ(it.Find("Lump")->LocalScale().y, 0.875f);

    dough.UpdateSpreading({-1, 0, 9});
    dough.UpdateSpreading({0, 0, -9});
    EXPECT_THAT(it.Find("Rim")->Position(), IsNear({1, 0, 0}));
    // The corner piece follows the edges but keeps its own height of 3, and z stops at 2 although
    // 9 was asked for.
    EXPECT_THAT(it.Find("Corner")->Position(), IsNear({1.5f, 3, 2}));
    EXPECT_FLOAT_EQ(it.Find("Inner")->LocalScale().z, 3.4f);
    EXPECT_FLOAT_EQ(it.Find("Outer")->LocalScale().z, 3.8f);

    for (const float x : {9.0f, -9.0f, 0.0f}) dough.UpdateSpreading({x, 0, 0});
    EXPECT_EQ(full.Count(), 2);
    EXPECT_EQ(it.Find("Lump")->LocalScale().y, dough.MinScale);
}

}  // namespace
}  // namespace test
