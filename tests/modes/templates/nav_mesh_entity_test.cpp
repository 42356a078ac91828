/*
 * Drives walkers over a navigation mesh and checks which events they fire, in what order, and
 * where they end up. The fixture brings the mesh, and Walker() hooks five events of an entity to
 * one list, `told`, so a test reads a walk as a sequence of names. Tests set a destination, step
 * the world until the list shows the arrival, and compare position, rotation or path. The last
 * test does without that fixture: there the current level supplies the mesh, which must be gone
 * once the game is back in the menu.
 */
#include "modes/templates/nav_mesh_entity_parts.h"
#include "modes/templates/nav_mesh_surface.h"
#include "support/game_test.h"
#include "support/navigation_level.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// Walkable ground with its navigation data added, on which a test places walkers that note their events.
class NavMeshEntities : public SceneTest {
protected:
    NavMeshEntities() {
        WriteContent("test/ground.json", NavigationLevel());
        Load(R"({"name": "Surface", "components": [
            {"class": "NavMeshDataModel", "NavMeshData": {"class": "NavMeshData", "Source": "@test/ground"}},
            {"class": "NavMeshSurfaceGameplayBehaviour"}]})");
        // Done here so that the mesh is in place before a test sends off its first walker.
        Get<NavMeshSurfaceGameplayBehaviour>("/Surface")->Setup();
    }

    /// A walker at `at`, with every event noted in `told` by its name.
    Ref<NavMeshEntityController> Walker(Vector3 at, const std::string& fields = {}) {
        // `fields` lands inside the NavMeshEntityController record, so it needs a comma in front,
        // as in `, "_useManualStop": false`.
        const auto walker = Load(R"({"name": "Walker", "components": [{"class": "Rigidbody", "IsKinematic": true},
            {"class": "NavMeshAgent", "Speed": 4}, {"class": "NavMeshEntityController")" +
                                 fields + "}]}");
        walker->GetTransform().SetPosition(at);
        auto entity = walker->GetComponent<NavMeshEntityController>();
        const std::pair<SceneEvent<>*, std::string> events[] = {{&entity->OnStartNavigation, "start"},
                                                                {&entity->OnStartNavigationFailed, "failed"},
                                                                {&entity->OnReachDestinationPosition, "position"},
                                                                {&entity->OnReachDestinationRotation, "rotation"},
                                                                {&entity->OnStop, "stop"}};
        for (const auto& [event, name] : events) {
            // `name` is captured by copy because `events` ends with this call, while the listeners
            // stay on the entity.
            event->AddListener([this, name] { told.push_back(name); });
        }
        return entity;
    }

    // Shared by all walkers of a test, so a test with several clears it in between.
    std::vector<std::string> told;
};

TEST_F(NavMeshEntities, ADestinationWithinReachIsReachedInTheCall) {
    // The first target is 0.4 to the side, the second 3 straight above the walker. Both count as
    // reached, so a difference in height alone does not start a walk.
    const Vector3 targets[] = {{0.4f, 0, -5}, {0, 3, -5}};
    for (const Vector3 target : targets) {
        const auto entity = Walker({0, 0, -5});
        told.clear();
        entity->SetDestination(target, Quaternion::Euler(0, 90, 0));
        // The first "stop" comes from setting the destination, the second from arriving. There is
        // no "start", since no walk begins.
        EXPECT_THAT(told, ElementsAre("stop", "stop", "position", "rotation")) << target.y;
        EXPECT_THAT(entity->GetTransform().Rotation(), IsTurned({0, 90, 0}));
        told.clear();
        StepSeconds(0.2f);
        EXPECT_THAT(told, IsEmpty());
        Destroy(entity->GetSceneObject());
    }
}

TEST_F(NavMeshEntities, AWalkEndsAtTheStopDistanceAndTurnsTenPercentAStep) {
    const auto entity = Walker({0, 0, -5});
    entity->SetDestination({0, 0, 8}, Quaternion::Euler(0, 90, 0));
    EXPECT_THAT(told, ElementsAre("stop", "start"));
    EXPECT_THAT(entity->GetPath().back(), IsNear({0, 0, 8}, 0.25f));

    ASSERT_TRUE(StepUntil([&] { return told.size() == 4; }, 600));
    EXPECT_THAT(told, ElementsAre("stop", "start", "stop", "position"));
    EXPECT_LE(Distance(entity->GetTransform().Position(), {0, 0, 8}), 0.55f);

    // Turning starts from wherever the walk left the walker facing.
    std::vector<float> angles;
    // The cap of 200 makes a turn that never ends fail the test instead of hanging it.
    while (told.size() == 4 && angles.size() < 200) {
        // Noted before the step, so the last entry is the angle from which the finishing step set
        // out.
        angles.push_back(Angle(entity->GetTransform().Rotation(), Quaternion::Euler(0, 90, 0)));
        TheWorld().Step(0.02);
    }
    EXPECT_THAT(told.back(), "rotation");
    EXPECT_EQ(told.size(), 5u);
    // A tenth of the remaining angle goes in a step: 50 degrees become 45, then 40.5.
    for (size_t i = 2; i < angles.size(); ++i) EXPECT_NEAR(angles[i], angles[i - 1] * 0.9f, 0.05f);
    // Turning ends at about one degree: from 1.1 a step leaves 0.99 and "rotation" follows, while
    // from 1.2 it leaves 1.08 and the turn goes on.
    EXPECT_GT(angles.back(), 0.9f);
    EXPECT_LE(angles.back() * 0.9f, 1.01f);
}

TEST_F(NavMeshEntities, WithoutTurningSpeedTheWalkerSnapsToItsRotationAfterArriving) {
    const auto entity = Walker({-8, 0, -8}, R"(, "_rotationLerpSpeed": 0)");
    entity->SetDestination({-8, 0, -3}, Quaternion::Euler(0, 180, 0));
    ASSERT_TRUE(StepUntil([&] { return told.back() == "position"; }, 600));
    // After a walk the snap takes one more step; it does not come in the same step as "position".
    TheWorld().Step(0.02);
    EXPECT_EQ(told.back(), "rotation");
    EXPECT_THAT(entity->GetTransform().Rotation(), IsTurned({0, 180, 0}));
}

TEST_F(NavMeshEntities, NoWayAndNoMeshGiveNoArrival) {
    const auto entity = Walker({0, 0, -5}, R"(, "_useManualStop": false)");
    // No path leads to x = 30, so the walker reports the failure within the call and must neither
    // arrive nor take on the requested rotation later.
    entity->SetDestination({30, 0, 0}, Quaternion::Euler(0, 90, 0));
    EXPECT_THAT(told, ElementsAre("stop", "failed"));
    StepSeconds(0.5f);
    EXPECT_THAT(told, ElementsAre("stop", "failed"));
    EXPECT_THAT(entity->GetTransform().Rotation(), IsTurned({0, 0, 0}));

    // At z = 50 this walker stands off the mesh, which is logged as an error of its own.
    Walker({0, 0, 50})->SetDestination(Vector3{0, 0, 0});
    EXPECT_EQ(Logged("NavMeshEntityController not on NavMesh"), 1);

    Get<NavMeshSurfaceGameplayBehaviour>("/Surface")->Unsetup(false);
    EXPECT_FALSE(engine::Navigation::HasData());
}

TEST_F(NavMeshEntities, TheAgentRuleArrivesOnceAndThePathIsDrawn) {
    const auto entity = Walker({0, 0, -5}, R"(, "_useManualStop": false)");
    auto& line = *entity->GetSceneObject().AddComponent<LineRenderer>();
    entity->GetSceneObject().AddComponent<NavMeshEntityPathDrawer>();
    Step();
    entity->SetDestination(Vector3{0, 0, 8});
    // The drawer has the path as soon as SetDestination returns, without another step.
    EXPECT_EQ(line.Positions, entity->GetPath());
    ASSERT_TRUE(StepUntil([&] { return told.back() == "position"; }, 600));
    // The walker now stands within reach of its target, and half a second of further steps must
    // not announce the arrival again.
    StepSeconds(0.5f);
    EXPECT_EQ(std::ranges::count(told, "position"), 1);
}

using NavMeshSurfaces = GameTest;

// The surface names no data itself. Its flag makes it look in the template of the current level,
// so a path exists after StartLevel and the data is gone a step after GoToMenu.
TEST_F(NavMeshSurfaces, TheCurrentLevelsTemplateBringsItsDataForTheLevelOnly) {
    WriteContent("test/ground.json", NavigationLevel());
    WriteContent("test/level.json", R"({"name": "Level", "components": [
        {"class": "NavMeshDataModel", "NavMeshData": {"class": "NavMeshData", "Source": "@test/ground"}}]})");
    LoadGame(R"({"name": "Surface", "components": [
                 {"class": "NavMeshSurfaceGameplayBehaviour", "GetNavMeshDataFromCurrentLevelData": true}]})",
             R"({"LevelData": [{"class": "LevelDataTemplateSO", "LevelData": {"Template": "@test/level"}}]})");
    StartLevel();
    NavMeshPath path;
    EXPECT_TRUE(engine::Navigation::CalculatePath({0, 0, -5}, {0, 0, 8}, path));
    Manager().GoToMenu();
    Step();
    EXPECT_FALSE(engine::Navigation::HasData());
}

}  // namespace
}  // namespace test
