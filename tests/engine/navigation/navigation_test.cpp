/*
 * Bakes a walled level into navigation data, then checks path finding on it and agents that walk
 * it. The Navigation fixture loads, bakes and adds the data before each test body, and
 * NavMeshAgents builds on it to place walkers. The fixture's name hides the engine's class, so
 * calls to that one are written engine::Navigation.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "support/navigation_level.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// How near the path's corners come to the wall of the level, across.
float ClosestToWall(const NavMeshPath& path) {
    // The wall is taken as a box with x from -6 to 6 and z from 1.5 to 2.5, height ignored. A
    // corner at x = 6.5, z = 2 is 0.5 away, and one inside gives 0. Only corners are measured, not
    // the lines between them, and a path without corners gives Infinity.
    float closest = Infinity;
    for (const Vector3 corner : path.Corners()) {
        const float x = std::max(std::abs(corner.x) - 6, 0.0f);
        const float z = std::max(std::abs(corner.z - 2) - 0.5f, 0.0f);
        closest = std::min(closest, Vector2{x, z}.Length());
    }
    return closest;
}

/// The walled level, baked and added as the world's navigation data.
class Navigation : public SceneTest {
protected:
    Navigation() {
        Load(NavigationLevel());
        _data = CreateAsset<NavMeshData>();
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(_data->Bake(*Get<Transform>("/Ground")));
        EXPECT_TRUE(engine::Navigation::AddData(_data));
    }

    // Kept so that a test can add the same data again.
    Ref<NavMeshData> _data;
};

TEST_F(Navigation, PathsGoAroundWallsBetweenSnappedEnds) {
    NavMeshPath path;
    ASSERT_TRUE(engine::Navigation::CalculatePath({0, 1.5f, -5}, {0, 0, 8}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Complete);
    const auto& corners = path.Corners();
    // Both ends and at least one turn.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_THAT(corners.front(), IsNear({0, 0, -5}, 0.25f));
    EXPECT_THAT(corners.back(), IsNear({0, 0, 8}, 0.25f));
    // Round an end of the wall, keeping the walker's radius from it.
    EXPECT_NEAR(ClosestToWall(path), 0.5f, 0.3f);
    // Straight through the wall it is 13, from z = -5 to 8; going round must cost more than 6 on
    // top.
    EXPECT_GT(path.Length(), 13 + 6);

    const auto nearest = engine::Navigation::SamplePosition({3, 0.6f, -3}, 1);
    ASSERT_TRUE(nearest);
    EXPECT_THAT(nearest->Position, IsNear({3, 0, -3}, 0.25f));
    // The last argument limits the search: a point 0.6 above the ground is found within 1, one 5
    // above is not.
    EXPECT_FALSE(engine::Navigation::SamplePosition({3, 5, -3}, 1));
}

TEST_F(Navigation, AWayThatStopsShortOrStartsOffTheMeshIsNone) {
    NavMeshPath path;
    EXPECT_FALSE(engine::Navigation::CalculatePath({0, 0, -5}, {30, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Partial);
    // A partial way counts as failure, yet its corners stay readable.
    EXPECT_FALSE(path.Corners().empty());

    const struct {
        Vector3 From, To;
    } offMesh[] = {{{0, 0, 60}, {0, 0, -5}}, {{0, 0, -5}, {0, 0, 60}}, {{0, Infinity, 0}, {0, 0, -5}}};
    // The path still holds the partial corners from above, so this also checks that a failed
    // search clears them.
    for (const auto& [from, to] : offMesh) {
        EXPECT_FALSE(engine::Navigation::CalculatePath(from, to, path));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::Invalid);
        EXPECT_THAT(path.Corners(), IsEmpty());
    }
}

TEST_F(Navigation, DataComesAndGoesPerLevel) {
    // Adding data twice succeeds, and one RemoveAllData still leaves nothing behind.
    EXPECT_TRUE(engine::Navigation::AddData(_data));
    NavMeshPath path;
    EXPECT_TRUE(engine::Navigation::CalculatePath({0, 0, -5}, {0, 0, 8}, path));
    engine::Navigation::RemoveAllData();
    EXPECT_FALSE(engine::Navigation::HasData());
    EXPECT_FALSE(engine::Navigation::CalculatePath({0, 0, -5}, {0, 0, 8}, path));

    const auto nothing = CreateAsset<NavMeshData>();
    // An object with nothing to walk on cannot be baked, and data left unbaked is refused.
    EXPECT_FALSE(nothing->Bake(Load(R"({"name": "Empty"})")->GetTransform()));
    EXPECT_FALSE(engine::Navigation::AddData(nothing));
}

TEST_F(Navigation, DataBakesFromItsSourceWhenFirstAdded) {
    WriteContent("test/ground.json", NavigationLevel());
    WriteContent("test/ground_data.json", R"({"class": "NavMeshData", "Source": "@test/ground",
                                              "Settings": {"AgentRadius": 1}})");
    // Drops the fixture's data, so that the path below can come only from the data baked on
    // adding.
    engine::Navigation::RemoveAllData();
    const auto data = Get<NavMeshData>("@test/ground_data");
    EXPECT_TRUE(engine::Navigation::AddData(data));
    EXPECT_TRUE(data->IsBaked());
    NavMeshPath path;
    ASSERT_TRUE(engine::Navigation::CalculatePath({0, 0, -5}, {0, 0, 8}, path));
    // The asset's own AgentRadius of 1 applies, so the path keeps about twice the distance seen
    // with the fixture's data.
    EXPECT_NEAR(ClosestToWall(path), 1, 0.3f);
}

/// Puts walkers on the level.
class NavMeshAgents : public Navigation {
protected:
    Ref<NavMeshAgent> Walker(Vector3 at) {
        const auto walker = Load(R"({"name": "Walker", "components": [{"class": "NavMeshAgent", "Speed": 4}]})");
        walker->GetTransform().SetPosition(at);
        return walker->GetComponent<NavMeshAgent>();
    }
};

TEST_F(NavMeshAgents, WalkTheWholeWayAndStandStillAtItsEnd) {
    const auto agent = Walker({0, 0, -5});
    EXPECT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->RemainingDistance(), agent->CurrentPath().Length(), 0.3f);
    const float whole = agent->RemainingDistance();

    // Speeding up to 4 over half a second covers 1 and the other half second covers 2, so 3 of the
    // way is gone.
    StepSeconds(1);
    EXPECT_NEAR(agent->Velocity().Length(), 4, 0.01f);
    EXPECT_NEAR(agent->RemainingDistance(), whole - 4 + 1, 0.2f);  // a second at full speed, after half a speeding up

    ASSERT_TRUE(StepUntil([&] { return agent->Velocity() == Vector3::Zero; }, 600));
    EXPECT_THAT(agent->GetTransform().Position(), IsNear({0, 0, 8}, 0.25f));
    EXPECT_NEAR(agent->RemainingDistance(), 0, 0.01f);
    // Arriving does not drop the path.
    EXPECT_TRUE(agent->HasPath());
}

TEST_F(NavMeshAgents, AreCarriedByTheirTransformAndHeldByTheStoppedFlag) {
    const auto agent = Walker({-8, 0, -8});
    ASSERT_TRUE(agent->SetDestination({-8, 0, 0}));
    StepSeconds(0.5f);
    agent->GetTransform().SetPosition({-8, 0, -2});
    // The distance is measured from where the transform was put, z = -2, to the goal at z = 0.
    EXPECT_NEAR(agent->RemainingDistance(), 2, 0.25f);

    agent->SetIsStopped(true);
    StepSeconds(1);
    // Taken after a second, which leaves the agent time to come to rest.
    const Vector3 held = agent->GetTransform().Position();
    StepSeconds(1);
    EXPECT_THAT(agent->GetTransform().Position(), IsNear(held));
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);

    EXPECT_FALSE(agent->SetDestination({30, 0, 0}));
    // A goal that cannot be fully reached also discards the path the agent had.
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(Walker({0, 0, 50})->IsOnNavMesh());
}

}  // namespace
}  // namespace test
