/*
 * Runs a slowdown through the controller's singleton and reads the resulting time scale after
 * counted frames. The fixture forbids restarts, so a second start must leave the first one
 * running.
 */
#include "core/services/time_slow_gameplay_controller.h"
#include "support/game_test.h"

namespace test {
namespace {

using engine::Time;

/// A level under way, with a slow-motion controller whose running slowdown cannot be replaced.
class TimeSlow : public GameTest {
protected:
    TimeSlow() {
        LoadGame(R"({"components": [{"class": "TimeSlowGameplayController", "CanRestartSlowdown": false}]})");
        StartLevel();
    }

    static void Start(float low) {
        vantric::TimeSlowGameplayController::Instance()->StartSlowdown(engine::Curve::Linear(), 2, true, low, 0.9f);
    }
};

TEST_F(TimeSlow, FollowsItsCurveInRealTimeAndWaitsOutAPause) {
    Start(0.1f);
    EXPECT_EQ(Time::Scale(), 0.1f);
    Step(60);
    PauseGame();
    Step(200);
    EXPECT_EQ(Time::Scale(), 0);
    ResumeGame();
    Step();
    // The 61 unpaused frames are about half of the 2 seconds, so the scale is midway between 0.1
    // and 0.9; the 200 paused frames do not count.
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.02f);
    Step(62);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeSlow, RefusesASecondStartUntilTheLevelEnds) {
    Start(0.1f);
    Start(0.2f);
    EXPECT_EQ(Time::Scale(), 0.1f);
    // Winning ends the slowdown, so the next start is accepted.
    Manager().GameWon();
    EXPECT_EQ(Time::Scale(), 1);
    Start(0.2f);
    EXPECT_EQ(Time::Scale(), 0.2f);
}

}  // namespace
}  // namespace test
