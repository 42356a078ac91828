/*
 * Checks two ways of moving along a route: a user that asks for one waypoint after the other, and
 * a guard that walks to and fro on a line. The waypoint test reads coordinates directly, while the
 * patrol tests step a game and compare the guard's x with the times at which it should be there.
 */
#include "modes/templates/local_right_patrol_movement_controller.h"
#include "modes/templates/waypoints.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

using Waypoints = SceneTest;

TEST_F(Waypoints, NamesGiveNumbersAndUsersGoRoundInOrder) {
    // All digits of a name are joined, so "w1p2" gives 12. A name without digits gives 0 and an
    // error.
    const std::pair<std::string, int> names[] = {{"Waypoint (12)", 12}, {"w1p2", 12}, {"3", 3}};
    for (const auto& [name, index] : names) EXPECT_EQ(WaypointPositionController::GetIndexFromObjectName(name), index);
    EXPECT_EQ(WaypointPositionController::GetIndexFromObjectName("Gate"), 0);
    EXPECT_EQ(
        Logged(R"~(Waypoint object Gate name must contain number! Example: "Gate (1)", "Gate1", "name_1", "1Gate". )~"),
        1);

    Load(R"~({"name": "Route", "components": [{"class": "WaypointController"}], "children": [
        {"name": "Waypoint (1)", "components": [{"class": "WaypointPositionController"}],
         "children": [{"name": "A", "position": [4, 0, 0]}, {"name": "B", "position": [-4, 0, 0]}]},
        {"name": "Waypoint (2)", "position": [0, 0, 10], "components": [{"class": "WaypointPositionController"}],
         "children": [{"name": "A"}]}]},
      {"name": "User", "components": [{"class": "WaypointUserController",
        "_waypointList": ["/Route/Waypoint (1)", "/Route/Waypoint (2)"], "_nextWaypoint": "/Route/Waypoint (1)"}]})~");
    Step();
    const auto route = Get<WaypointController>("/Route");
    // The route's record lists no waypoints; the controller finds the two among its children.
    ASSERT_EQ(route->WaypointList.size(), 2u);
    EXPECT_EQ(route->WaypointList[1]->WaypointIndex, 2);
    auto& user = *Get<WaypointUserController>("/User");
    // A waypoint's coordinate is that of its first child, here "A" at x = 4.
    EXPECT_THAT(user.NextWaypointCordinate(), IsNear({4, 0, 0}));
    EXPECT_THAT(user.NextNearesWaypointCordinate(), IsNear({4, 0, 0}));  // the first of two at equal distance
    user.GetTransform().SetPosition({-3, 0, 0});
    // From x = -3 it is 1 to "B" and 7 to "A".
    EXPECT_THAT(user.NextNearesWaypointCordinate(), IsNear({-4, 0, 0}));
    user.GetNextWaypoint();
    EXPECT_THAT(user.NextWaypointCordinate(), IsNear({0, 0, 10}));
    // Behind the last waypoint of the list the first one follows again.
    user.GetNextWaypoint();
    EXPECT_THAT(user.NextWaypointCordinate(), IsNear({4, 0, 0}));
}

/// A game with one guard at x = 10 that patrols as a test configures it.
class Patrols : public GameTest {
protected:
    Ref<Transform> Patrol(const std::string& fields) {
        LoadGame(
            R"({"name": "Guard", "position": [10, 0, 0], "components": [{"class": "Rigidbody", "IsKinematic": true},
            {"class": "LocalRightPatrolMovementController")" +
            fields + "}]}");
        return Get<Transform>("/Guard");
    }
};

TEST_F(Patrols, WalkTheirLegsFromWhereTheyStand) {
    struct Case {
        std::string Fields;
        std::vector<std::pair<float, float>> TimesAndX;
    };
    const Case cases[] = {
        {"", {{1, 12}, {2, 14}, {3, 12}, {4, 10}, {5, 12}}},
        {R"(, "_initialX": 0)", {{0.5f, 11}, {1, 12}, {2, 10}, {3, 8}, {4, 10}}},
        {R"(, "_pauseDelay": 1)", {{2, 14}, {2.9f, 14}, {4, 12}, {5.5f, 10}, {7, 12}}},
    };
    for (const auto& [fields, timesAndX] : cases) {
        const auto guard = Patrol(fields);
        const float start = Time::Now();
        for (const auto& [time, x] : timesAndX) {
            // Steps up to a moment counted from the start, so rounding in one stretch does not add
            // up over the next.
            StepSeconds(start + time - Time::Now());
            EXPECT_NEAR(guard->Position().x, x, 0.1f) << fields << " at " << time;
        }
        Destroy(guard->GetSceneObject());
        Restart();
    }
}

TEST_F(Patrols, TurnAtTheEndsStopOnGameOverAndNeverHangWithoutLegs) {
    // An `_initialX` of 2 is the right end, so the guard turns round in the first step and faces
    // left.
    const auto guard = Patrol(R"(, "_initialX": 2)");
    Step();
    EXPECT_THAT(guard->Rotation(), IsTurned({0, 270, 0}));
    Manager().OnGameOver.Invoke(0);
    const Vector3 held = guard->Position();
    StepSeconds(0.5f);
    EXPECT_THAT(guard->Position(), IsNear(held));

    Restart();
    // Both ends fall together here, so walking a leg uses up no time. The step must still end,
    // with the guard where it stood.
    const auto still = Patrol(R"(, "_minX": 0, "_maxX": 0, "_initialX": 0, "_stopOnWin": false)");
    StepSeconds(0.5f);
    EXPECT_THAT(still->Position(), IsNear({10, 0, 0}));
}

}  // namespace
}  // namespace test
