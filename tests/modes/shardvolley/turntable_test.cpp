/*
 * Plays a level of glasses on a ring and checks that the table turns with the drag and that the
 * faces on the glasses turn to the right target at the right rate. The table tests set or drag the
 * horizontal input and read the yaw. The face tests share one ring loaded in SetUp and change what
 * there is to watch: the far point, the fired ball or the camera. A step has to run between a
 * change and the angle read after it.
 */
#include "modes/shardvolley/shardvolley_face_controller.h"
#include "modes/shardvolley/shardvolley_input_manager.h"
#include "shardvolley_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::Vector3;
using Turntable = ShardVolleyTest;

// The value is the drag so far and not a turn per frame. The second 10 therefore adds nothing, and
// 25 adds only 15, which leaves the yaw equal to the value.
TEST_F(Turntable, TurnsByEachChangeOfTheDrag) {
    LoadRings(R"({"Radius": 2, "GlassCount": 1})");
    StartLevel();
    auto& input = *Get<HorizontalPositionInput>("/Turntable");
    const auto& table = *Get<engine::Transform>("/Turntable");
    for (const auto& [value, yaw] : {std::pair{0.0f, 0.0f}, {10, 10}, {10, 10}, {25, 25}}) {
        input.CurrentValue = value;
        Step();
        EXPECT_NEAR(table.Euler().y, yaw, 0.01f);
    }
}

TEST_F(Turntable, OpensForInputAMomentAfterSetupAndClosesInAPause) {
    LoadRings(R"({"Radius": 2, "GlassCount": 1})");
    const auto& input = *Get<HorizontalPositionInput>("/Turntable");
    StartLevel();
    StepSeconds(0.1f);
    EXPECT_FALSE(input.CanUseInput);
    PauseGame();
    StepSeconds(0.3f);
    EXPECT_FALSE(input.CanUseInput);
    // No step follows the resume, so the delay must have run out during the 0.3 s of the pause,
    // with the pause alone still holding the input closed.
    ResumeGame();
    EXPECT_TRUE(input.CanUseInput);
    Manager().GameWon();
    EXPECT_FALSE(input.CanUseInput);
}

// The pointer moves 60 pixels, which at a speed of 0.5 gives 30 degrees. The same drag is made
// once before the level starts; had it counted, the yaw would be 60.
TEST_F(Turntable, APointerDragTurnsItOnlyInPlay) {
    LoadRings(R"({"Radius": 2, "GlassCount": 1})");
    Get<HorizontalPositionInput>("/Turntable")->TouchInputSpeed = 0.5f;
    const auto drag = [this] {
        Press({100, 400});
        Step();
        MovePointer({160, 400});
        Step();
        Release();
        Step();
    };
    Step();
    drag();
    StartLevel();
    // Outlasts the delay after setup, during which the input is still closed and the drag would be
    // lost.
    StepSeconds(0.3f);
    drag();
    EXPECT_NEAR(Get<engine::Transform>("/Turntable")->Euler().y, 30, 0.01f);
}

/// One ring of three glasses, none of whose faces watches the camera, a frame into the level.
class Faces : public ShardVolleyTest {
protected:
    void SetUp() override {
        LoadRings(R"({"Radius": 2, "GlassCount": 3, "AngleOffset": 0})", R"("ChanceToWatchInCamera": 0)");
        StartLevel();
        Step();
    }

    static ShardVolleyFaceController& Face(int glass) { return *Glass(glass).RotateScript; }
    static float Yaw(int glass) { return Face(glass).MyTransform->Euler().y; }
};

TEST_F(Faces, WatchTheFarPointUntilABallIsFired) {
    // Without the rotation speed the face reaches its direction in one step. The far point is 2 to
    // the left over a depth of 28, an angle of atan(2 / 28), about 4.1 degrees, read as 355.9
    // because the yaw runs from 0 to 360.
    Face(0).UseRotationSpeed = false;
    Step();
    // The glass at (2, 0, 0) turns its face to (0, 1, 28), nearly straight ahead.
    EXPECT_NEAR(Yaw(0), 360 - 4.1f, 0.3f);
    Cannon().Fire();
    Step();
    EXPECT_EQ(Face(0).CurrentTargetTransform, &Cannon().CurrentBall->GetTransform());
    engine::Destroy(Cannon().CurrentBall->GetSceneObject());
    Step(2);
    EXPECT_NEAR(Yaw(0), 360 - 4.1f, 0.3f);
}

TEST_F(Faces, TurnFasterTowardsANearTarget) {
    ShardVolleyFaceController& face = Face(0);
    // The rate stays level at both ends: 30 up to a distance of 1, and 7.5 from 10 on. In one
    // frame that is 90 * 30 / 60 = 45 degrees near by and 90 * 7.5 / 60 = 11.25 far off.
    const std::pair<float, float> cases[] = {{0.5f, 30}, {1, 30}, {10, 7.5f}, {40, 7.5f}};
    for (const auto& [distance, rate] : cases) {
        face.LookTargetPositionIfNoCurrentTarget = face.MyTransform->Position() + Vector3(distance, 0, 0);
        // Undoes the turn of the case before, so that the way to the target is again a full
        // quarter turn.
        face.MyTransform->SetLocalRotation(engine::Quaternion::Identity);
        Step();
        // A quarter turn to the right, of which this frame covers rate / 60.
        const float expected = 90 * std::min(rate / 60, 1.0f);
        EXPECT_NEAR(Yaw(0), expected, 0.05f) << distance;
    }
}

TEST_F(Faces, AMarkedFaceInTheAirWatchesTheCameraWithItsMouthWide) {
    // SetUp loads a chance of 0 to watch the camera, so the mark is set by hand. Glass 1 stays
    // unmarked and shows what a face in the air does otherwise: it follows the ball.
    Face(0).IsChanceRollToWatchInCamera = true;
    Face(0).UseRotationSpeed = false;
    Face(1).UseRotationSpeed = false;
    Cannon().Fire();
    for (const int glass : {0, 1}) TakeOut(Glass(glass));
    StepSeconds(0.2f);
    for (const int glass : {0, 1}) {
        EXPECT_TRUE(Face(glass).IsInAir);
        EXPECT_THAT(Face(glass).MouthTransform->LocalScale(), IsNear(Face(glass).MouthLocalScaleUnrooted));
    }
    const Vector3 face = Face(0).MyTransform->Position();
    const Vector3 camera = Get<engine::Transform>("/Camera")->Position();
    const float towardsCamera = engine::Quaternion::LookRotation(camera - face).EulerAngles().y;
    EXPECT_NEAR(Yaw(0), towardsCamera, 0.5f);
    const Vector3 ball = Cannon().CurrentBall->GetTransform().Position();
    const float towardsBall = engine::Quaternion::LookRotation(ball - Face(1).MyTransform->Position()).EulerAngles().y;
    EXPECT_NEAR(Yaw(1), towardsBall, 2);

    // Put back inside the volume, the glass is attached again by the next check.
    Glass(1).MyRigidbody->SetPosition({0, 0.6f, 2});
    StepSeconds(0.2f);
    EXPECT_FALSE(Face(1).IsInAir);
    EXPECT_THAT(Face(1).MouthTransform->LocalScale(), IsNear(Face(1).MouthLocalScaleRooted));
}

}  // namespace
}  // namespace test
