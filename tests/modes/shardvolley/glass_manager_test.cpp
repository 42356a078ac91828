/*
 * Follows the glasses through a level: they are placed in rings on the turntable, counted inside a
 * check volume at intervals, reported when they leave it, and returned to a pool for the next
 * level. When none is left inside, the game is won and time slows down. Most tests load rings,
 * start the level, step until a first count exists, and then move glasses out by hand. Later tests
 * check that pausing, leaving for the menu or moving on carries nothing stale into the next count.
 */
#include "core/flow/gameplay_manager.h"
#include "core/services/pool.h"
#include "engine/render/guides.h"
#include "modes/shardvolley/shardvolley_face_controller.h"
#include "shardvolley_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::Vector3;
using GlassRings = ShardVolleyTest;

int MarkedFaces() {
    int marked = 0;
    for (const auto& glass : ShardVolleyGlassManager::Instance()->GlassInstances) {
        marked += glass->RotateScript->IsChanceRollToWatchInCamera ? 1 : 0;
    }
    return marked;
}

TEST_F(GlassRings, StandAroundTheCentreOnTheTurntable) {
    // The second ring has no glasses and must add none.
    LoadRings(R"({"Radius": 3, "GlassCount": 4}, {"Radius": 1, "GlassCount": 0})");
    // Moved before the level starts, so the expected places are plain multiples of the radius:
    // quarter turns from x towards z.
    Get<engine::Transform>("/Turntable")->SetPosition({0, 0, 0});
    StartLevel();
    std::vector<Vector3> places;
    for (const auto& glass : Glasses().GlassInstances) {
        places.push_back(glass->MyTransform->Position());
        EXPECT_EQ(glass->MyTransform->Parent(), Get<engine::Transform>("/Turntable"));
    }
    EXPECT_THAT(places, ElementsAre(IsNear({3, 0, 0}), IsNear({0, 0, 3}), IsNear({-3, 0, 0}), IsNear({0, 0, -3})));
}

TEST_F(GlassRings, MarkAsManyFacesAsTheChanceCallsForAndNeverMoreThanThereAreGlasses) {
    // Count, chance and expected marks. The product is rounded up and capped at the count: 11 x
    // 0.1 gives 2, and 4 x 5 gives 4. Ten times 0.1f is exactly 1 in float arithmetic but slightly
    // more in double, where rounding up would give 2.
    const std::tuple<int, float, int> cases[] = {{10, 0.1f, 1}, {11, 0.1f, 2}, {4, 5.0f, 4}, {3, 0, 0}};
    for (const auto& [count, chance, marked] : cases) {
        LoadRings(engine::Format(R"({{"Radius": 2, "GlassCount": {0}}})", count),
                  engine::Format(R"("ChanceToWatchInCamera": {0})", chance));
        StartLevel();
        EXPECT_EQ(MarkedFaces(), marked) << count << " glasses at " << chance;
        Restart();
    }
}

TEST_F(GlassRings, CountInsideAStrictCylinderOrBox) {
    LoadRings(R"({"Radius": 2, "GlassCount": 1})");
    ShardVolleyGlassManager& manager = Glasses();
    // The volume is 5 wide and 10 high, and points on its boundary count as outside. The corner
    // point (1.8, 1.8) lies about 2.55 from the axis, beyond the cylinder's 2.5, whereas the box
    // accepts even (2.4, 2.4).
    const std::tuple<bool, Vector3, bool> cases[] = {{true, {2.4f, 1, 0}, true},     {true, {2.5f, 1, 0}, false},
                                                     {true, {1.8f, 1, 1.8f}, false}, {true, {0, 9.9f, 0}, true},
                                                     {true, {0, 0, 0}, false},       {false, {2.4f, 1, 2.4f}, true},
                                                     {false, {2.5f, 1, 0}, false},   {false, {0, 10, 0}, false}};
    for (const auto& [isCylinder, position, isInside] : cases) {
        manager.UseCylinderCheckVolume = isCylinder;
        EXPECT_EQ(manager.IsPositionInCheckVolume(position), isInside) << isCylinder << " " << position.x;
    }
}

TEST_F(GlassRings, ReportGlassesKnockedOutTogetherAtOnceAndWinWhenNoneIsLeft) {
    LoadRings(R"({"Radius": 2, "GlassCount": 4})", R"("TimeScaleSlowCurve": [[0, 0, 1, 1], [1, 1, 1, 1]])");
    StartLevel();
    Heard<int> out(Glasses().OnGlassCountInsideChanged);
    Heard<int> won(Manager().OnGameWon);
    StepSeconds(0.3f);
    EXPECT_EQ(Glasses().DebugCountInside, 4);
    for (int i = 0; i < 3; ++i) TakeOut(Glass(i));
    StepSeconds(0.3f);
    // Three glasses gone by the same check make one event carrying 3, not three events of 1.
    EXPECT_THAT(out.Values(), ElementsAre(3));
    // The check detaches a glass it finds outside, so it no longer turns with the table.
    EXPECT_FALSE(Glass(0).HasParent);
    EXPECT_FALSE(Glass(0).MyTransform->Parent());
    EXPECT_TRUE(Glass(3).HasParent);

    TakeOut(Glass(3));
    ASSERT_TRUE(StepUntil([&] { return won.Count() > 0; }, 20));
    EXPECT_THAT(out.Values(), ElementsAre(3, 1));
    // The slow-down begins with the win, so the scale is still untouched in this step.
    EXPECT_EQ(engine::Time::Scale(), 1);
    Step(8);
    // The scale falls from 1 to 0.1 along the curve. After 8 steps of about 15 it is 1 - 0.9 x 8 /
    // 15 = 0.52.
    EXPECT_NEAR(engine::Time::Scale(), 0.52f, 0.02f);
    // The step length shrinks with the scale, from 0.02 down to 0.002.
    EXPECT_NEAR(engine::Time::Step(), engine::Time::Scale() * 0.02f, 1e-6f);
    Step(10);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::Step(), 0.002f);
    StepSeconds(0.2f);
    EXPECT_EQ(won.Count(), 1);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.1f);
}

TEST_F(GlassRings, AnEmptyCurveHoldsFullSpeedUntilTheSlowDownEnds) {
    LoadRings(R"({"Radius": 2, "GlassCount": 1})");
    StartLevel();
    TakeOut(Glass(0));
    ASSERT_TRUE(StepUntil([] { return Manager().IsGameWon(); }, 20));
    Step(10);
    // Without keys the curve gives no progress, so the scale holds at 1; the final 0.1 is still
    // reached when the time is up.
    EXPECT_EQ(engine::Time::Scale(), 1);
    Step(10);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.1f);
}

TEST_F(GlassRings, PauseHoldsTheChecksAndResumeRestartsThem) {
    LoadRings(R"({"Radius": 2, "GlassCount": 1})");
    StartLevel();
    PauseGame();
    TakeOut(Glass(0));
    Step(30);
    // Still attached after 30 steps outside the volume, which shows that no check ran during the
    // pause.
    EXPECT_TRUE(Glass(0).HasParent);
    ResumeGame();
    EXPECT_TRUE(StepUntil([] { return Manager().IsGameWon(); }, 20));
}

TEST_F(GlassRings, TheNextLevelTakesWholeGlassesFromThePoolAtFullSpeed) {
    LoadRings(R"({"Radius": 2, "GlassCount": 4})", R"("ChanceToWatchInCamera": 1)");
    StartLevel();
    const auto first = Glasses().GlassInstances;
    for (const auto& glass : first) {
        // Leaves the glass as a ball's hit would, so reuse has to switch the collider on again.
        glass->GetComponent<engine::Collider>()->SetEnabled(false);
        TakeOut(*glass);
    }
    ASSERT_TRUE(StepUntil([] { return Manager().IsGameWon(); }, 20));
    // On before the slow-down is over.
    Step(3);
    // The first level marked every glass, so any mark found in the next one would be left over
    // from it.
    Glasses().ChanceToWatchInCamera = 0;
    LeaveResult();
    ASSERT_TRUE(StepUntil([] { return Manager().IsInGameplay(); }, 20));
    StepSeconds(0.3f);
    // The slow-down was cut short, and the new level has to restore both the scale and the step
    // length.
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(engine::Time::Step(), 0.02f);
    ASSERT_EQ(Glasses().GlassInstances.size(), 4u);
    // The same four objects come back, in whatever order the pool hands them out.
    EXPECT_THAT(Glasses().GlassInstances, testing::UnorderedElementsAreArray(first));
    EXPECT_EQ(MarkedFaces(), 0);
    for (const auto& glass : first) {
        EXPECT_TRUE(glass->GetComponent<engine::Collider>()->IsEnabled());
        EXPECT_TRUE(glass->MyRigidbody->UseGravity());
        EXPECT_TRUE(glass->HasParent);
    }
    // Gives further checks time to run, so a count left over from the won level would show as a
    // false win.
    StepSeconds(0.5f);
    EXPECT_EQ(Glasses().DebugCountInside, 4);
    EXPECT_FALSE(Manager().IsGameWon());
}

TEST_F(GlassRings, ALevelLeftForTheMenuLeavesNoCountToTheNext) {
    LoadRings(R"({"Radius": 2, "GlassCount": 6})");
    StartLevel();
    StepSeconds(0.3f);
    EXPECT_EQ(Glasses().DebugCountInside, 6);
    Manager().GoToMenu();
    Step();
    // Indices start at 0, so this picks the second level, with its four glasses.
    Levels().OverrideNextLevelIndex = 1;
    Manager().GoToSetup();
    Heard<int> out(Glasses().OnGlassCountInsideChanged);
    StepSeconds(0.3f);
    EXPECT_EQ(Glasses().DebugCountInside, 4);
    // Had the old count of 6 survived, the first check would find 4 and report two glasses knocked
    // out.
    EXPECT_THAT(out.Values(), IsEmpty());
}

TEST_F(GlassRings, ThePreviewShowsTheVolumeAndTheRingsWhenSelected) {
    LoadRings(R"({"Radius": 2, "GlassCount": 1})", R"("PreviewGlassSpawnDataList": [
        {"Radius": 1, "GlassCount": 2, "AngleOffset": 0}, {"Radius": 2, "GlassCount": 1, "Height": 1}])");
    std::vector<engine::Guide> guides;
    engine::Guides::SetSink([&guides](const engine::Guide& guide) { guides.push_back(guide); });
    engine::Guides::DrawScene();
    // Without a selected object the manager draws nothing.
    EXPECT_THAT(guides, IsEmpty());
    engine::Guides::DrawScene(Get("/Turntable"));
    ASSERT_FALSE(guides.empty());
    EXPECT_EQ(guides[0].Kind, engine::Guide::Shape::Box);
    EXPECT_THAT(guides[0].To - guides[0].From, IsNear({5, 10, 5}));
    EXPECT_FLOAT_EQ(guides[0].Color.a, 0.5f);
    // Each glass's outline, from its foot to 0.75 above it: two circles through 16 points, and 16 uprights.
    float highest = 0;
    // Starts at 1 because the box comes first and reaches higher than the outlines.
    for (size_t i = 1; i < guides.size(); ++i) highest = std::max({highest, guides[i].From.y, guides[i].To.y});
    // Three glasses of 46 lines each and the box make 139. A circle through 16 points has 15
    // segments, as the last point is not joined to the first.
    EXPECT_EQ(guides.size(), 1u + 3 * (15 + 15 + 16));
    // The turntable's height, the second ring's own height and the glass's height add up to 2.35.
    EXPECT_FLOAT_EQ(highest, 0.6f + 1 + 0.75f);
}

TEST_F(GlassRings, ADoubleDespawnIsRefused) {
    LoadRings(R"({"Radius": 2, "GlassCount": 1})");
    StartLevel();
    // Taken once, so both calls reach the same object whatever the list holds after the first.
    ShardVolleyGlass& glass = Glass(0);
    glass.CustomDestroy(true);
    glass.CustomDestroy(true);
    EXPECT_EQ(Logged("Prevent double despawn"), 1);
}

}  // namespace
}  // namespace test
