/*
 * Loads small scenes from JSON text, steps frames and measures where the solvers have put the
 * bones. The limb tests share one arm and move its goal, weight or bend goal between load and
 * step, because the pose is worked out during the step. The last two tests use scenes of their
 * own, for a solver that moves the hips and for the handover from animation to physics.
 */
#include "engine/animation/inverse_kinematics.h"
#include "engine/animation/ragdoll_switch.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// An arm along +x: shoulder at the origin, elbow at 1, hand at 2, bent a little towards -z.
constexpr std::string_view Arm = R"({"name": "Shoulder", "components": [{"class": "LimbSolver", "Upper": ".",
      "Lower": "./Elbow", "Tip": "./Elbow/Hand", "Target": "/Goal"}],
     "children": [{"name": "Elbow", "position": [1, 0, -0.1], "children": [{"name": "Hand", "position": [1, 0, 0.1]}]}]},
    {"name": "Goal", "position": [1, 1, 0]})";

/// Reads where the arm's elbow and hand stand in the world.
class InverseKinematics : public SceneTest {
protected:
    static Vector3 Hand() { return Get<Transform>("/Shoulder/Elbow/Hand")->Position(); }
    static Vector3 Elbow() { return Get<Transform>("/Shoulder/Elbow")->Position(); }
};

TEST_F(InverseKinematics, ALimbReachesATargetWithinItsLengthAndKeepsItsBones) {
    Load(Arm);
    Step();
    EXPECT_THAT(Hand(), IsNear({1, 1, 0}, 1e-3f));
    // The elbow's offset of 0.1 makes both bones sqrt(1 + 0.01), about 1.005 long, so the whole
    // arm reaches about 2.01.
    EXPECT_NEAR(Distance(Get<Transform>("/Shoulder")->Position(), Elbow()), std::sqrt(1.01f), 1e-3f);
    EXPECT_NEAR(Distance(Elbow(), Hand()), std::sqrt(1.01f), 1e-3f);
    // It bends the way that it was bent.
    EXPECT_LT(Elbow().z, 0);

    Get<Transform>("/Goal")->SetPosition({0, 0, 1.5f});
    Step();
    EXPECT_THAT(Hand(), IsNear({0, 0, 1.5f}, 1e-3f));
}

TEST_F(InverseKinematics, AnOutOfReachTargetStretchesTheLimbTowardsIt) {
    Load(Arm);
    Get<Transform>("/Goal")->SetPosition({0, 10, 0});
    Step();
    EXPECT_NEAR(Hand().x, 0, 0.05f);
    // The full reach is about 2.01, so 1.99 leaves room for an arm that stays just short of
    // straight.
    EXPECT_GT(Hand().y, 1.99f);
}

TEST_F(InverseKinematics, WeightsReachPartWayEveryFrameWithoutPilingUp) {
    Load(Arm);
    Get<LimbSolver>("/Shoulder")->PositionWeight = 0.5f;
    Get<Transform>("/Goal")->SetPosition({0, 2, 0});
    // Several frames show that the weight works from the rest pose. If it worked from the last
    // result, the gap would halve with each step, and after five the hand would be 1/32 of the way
    // from the goal instead of at (1, 1, 0).
    Step(5);
    const Vector3 halfWay = Lerp(Vector3{2, 0, 0}, Vector3{0, 2, 0}, 0.5f);
    EXPECT_THAT(Hand(), IsNear(halfWay, 1e-2f));

    // Weight zero must give back the loaded pose, with nothing left over from the frames before.
    Get<LimbSolver>("/Shoulder")->PositionWeight = 0;
    Step();
    EXPECT_THAT(Hand(), IsNear({2, 0, 0}, 1e-3f));
}

TEST_F(InverseKinematics, ABendGoalChoosesTheSideOfTheElbow) {
    Load(Arm);
    Load(R"({"name": "Knee", "position": [1, 0, 5]})");
    Get<LimbSolver>("/Shoulder")->BendGoal = Get<Transform>("/Knee");
    Get<Transform>("/Goal")->SetPosition({1.5f, 0, 0});
    Step();
    EXPECT_THAT(Hand(), IsNear({1.5f, 0, 0}, 1e-3f));
    // The rest pose bends to -z, so the goal at z = 5 has to turn the elbow over. With the hand at
    // 1.5, the elbow stands sqrt(1.01 - 0.75²), about 0.67, off the line.
    EXPECT_GT(Elbow().z, 0.5f);
}

TEST_F(InverseKinematics, AFullBodyPullsTheHipsTowardsWhatALimbCannotReach) {
    Load(R"({"name": "Hips", "components": [{"class": "FullBodySolver", "Body": ".", "BodyPull": 1,
               "LeftHand": {"Upper": "./Shoulder", "Lower": "./Shoulder/Elbow", "Tip": "./Shoulder/Elbow/Hand",
                            "Target": "/Goal", "PositionWeight": 1}}],
             "children": [{"name": "Shoulder", "children": [{"name": "Elbow", "position": [1, 0, -0.1],
               "children": [{"name": "Hand", "position": [1, 0, 0.1]}]}]}]},
            {"name": "Goal", "position": [5, 0, 0]})");
    Step();
    EXPECT_THAT(Get<Transform>("/Hips/Shoulder/Elbow/Hand")->Position(), IsNear({5, 0, 0}, 0.05f));
    // The goal is 5 away and the arm spans about 2.01, so the hips must travel some 2.99.
    EXPECT_GT(Get<Transform>("/Hips")->Position().x, 2.9f);
}

TEST_F(InverseKinematics, ARagdollCarriesOnWithTheSpeedThatTheAnimationGaveIt) {
    Load(R"({"name": "Puppet", "components": [{"class": "RagdollSwitch", "Bodies": ["./Bone"]}],
             "children": [{"name": "Bone", "components": [{"class": "Rigidbody", "UseGravity": false}]}]})");
    auto& bone = Get<Transform>("/Puppet/Bone")->GetTransform();
    for (int i = 0; i < 3; ++i) {
        // One unit a second at 60 frames a second, which is the velocity expected once physics
        // takes over.
        bone.Translate({1.0f / 60, 0, 0});
        Step();
    }
    auto& ragdoll = *Get<RagdollSwitch>("/Puppet");
    ragdoll.EnableRagdoll();
    EXPECT_TRUE(ragdoll.IsRagdoll());
    EXPECT_THAT(Get<Rigidbody>("/Puppet/Bone")->Velocity(), IsNear({1, 0, 0}, 1e-2f));
    ragdoll.DisableRagdoll();
    EXPECT_TRUE(Get<Rigidbody>("/Puppet/Bone")->IsKinematic());
}

}  // namespace
}  // namespace test
