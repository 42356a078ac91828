/*
 * Loads small JSON scenes and checks how animation components drive animators, transforms,
 * sprites, IK solvers and rigid bodies. A test finds its objects by path, steps the clock or calls
 * a component directly, and then mostly reads the state of the driven object instead of the
 * component. The IK tests share one scene that their fixture loads, while the others build their
 * own. Where no step stands between a call and a check, the call itself must have made the change.
 */
#include "effects/animation/animation_players.h"
#include "effects/animation/directional_wave_animation_controller.h"
#include "effects/animation/ik_bridges.h"
#include "effects/animation/sprite_renderer_frame_animation_controller.h"
#include "effects/animation/two_hand_grab_controller.h"
#include "support/motion_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// An animator whose layer 0 has two looping states of one second.
constexpr std::string_view Dancer = R"({"class": "Animator", "Controller": {"Layers": [{"States": [
    {"Name": "Idle", "Clip": {"Loop": true, "Length": 1}}, {"Name": "Dance", "Clip": {"Loop": true, "Length": 1}}]},
    {"States": [{"Name": "Wave", "Clip": {"Loop": true, "Length": 1}}]}]}})";

// An empty fixture: it only gives these tests a suite name of their own on top of the helpers of
// `MotionTest`.
class AnimationHelpers : public MotionTest {};

// Neighbours lie one over the number of animators apart, here 1/3, counted up from the end of the
// list: C gets 0, B gets 1/3 and A gets 2/3 of its loop.
TEST_F(AnimationHelpers, AnEvenSpreadStartsTheFirstAnimatorFurthestOn) {
    // Literal braces are doubled for `Format`, and `{0}` becomes the `Dancer` record. The object
    // "Wave" starts inactive so that the animators are already running when it sets their times.
    Load(Format(R"({{"name": "A", "components": [{0}]}}, {{"name": "B", "components": [{0}]}},
                   {{"name": "C", "components": [{0}]}}, {{"name": "Wave", "active": false, "components": [
                   {{"class": "SetAnimatorsInWave", "UseRandomOffsync": false, "AnimatorList": ["/A", "/B", "/C"]}}]}})",
                Dancer));
    Step();
    Get("/Wave")->SetActive(true);
    const auto wave = Get<SetAnimatorsInWave>("/Wave");
    EXPECT_FLOAT_EQ(wave->NormalizedOffsync, 1.0f / 3);
    std::vector<float> times;
    for (const auto* path : {"/A", "/B", "/C"}) times.push_back(Get<Animator>(path)->CurrentState().NormalizedTime);
    EXPECT_THAT(times, ElementsAre(testing::FloatNear(2.0f / 3, 1e-3f), testing::FloatNear(1.0f / 3, 1e-3f),
                                   testing::FloatNear(0, 1e-3f)));
}

// "Wave" exists only on layer 1 and "Dance" only on layer 0, so the two checks read different
// layers. With a single name in the list, the random pick has one possible outcome.
TEST_F(AnimationHelpers, StatesArePlayedByNameOnTheLayerAskedForOrAtRandom) {
    Load(Format(R"({{"name": "Dancer", "components": [{0},
                   {{"class": "PlayCustomAnimation", "Animator": ".", "AnimationName": "Dance"}},
                   {{"class": "PlayRandomAnimation", "Animator": ".", "IsPlayTimeRandom": false,
                     "AnimationNameList": ["Wave"]}}]}})",
                Dancer));
    Step();
    const auto animator = Get<Animator>("/Dancer");
    EXPECT_EQ(animator->CurrentStateName(1), "Wave");
    auto& custom = *Get<PlayCustomAnimation>("/Dancer");
    custom.Execute();
    EXPECT_EQ(animator->CurrentStateName(0), "Dance");

    auto& random = *Get<PlayRandomAnimation>("/Dancer");
    // With no names left there is nothing to pick from; the call must return after logging one
    // message.
    random.AnimationNameList.clear();
    random.Execute();
    EXPECT_EQ(Logged("AnimationNameList is empty."), 1);
}

// The position curve is a constant 1, so a target stands at height 1 once the wave has reached it.
// The targets lie 2 apart along X, and that distance is what delays B and C behind A.
TEST_F(AnimationHelpers, AWaveRunsAlongTheRowAndPutsEveryTargetBack) {
    Make(R"({"class": "DirectionalWaveAnimationController", "AnimationPreDelay": 0, "AnimationDuration": 1,
             "AnimationCurvePosition": [[0, 1], [1, 1]], "UseAnimationCurveRotation": false,
             "TargetTransforms": ["/A", "/B", "/C"]})",
         R"("active": true)",
         R"({"name": "A"}, {"name": "B", "position": [2, 0, 0]}, {"name": "C", "position": [4, 0, 0]})");
    const auto heights = [] {
        std::vector<float> y;
        for (const auto* path : {"/A", "/B", "/C"}) y.push_back(Get<Transform>(path)->Position().y);
        return y;
    };
    auto& wave = The<DirectionalWaveAnimationController>();
    StepTenths(1);
    wave.StartAnimation();
    // No step has run since the start, so with a pre-delay of 0 the first target must be moved
    // within the call itself.
    EXPECT_THAT(heights(), ElementsAre(1, 0, 0));
    StepTenths(6);
    EXPECT_THAT(heights(), ElementsAre(1, 1, 0));
    StepTenths(6);
    // At 1.2 seconds A is past its duration of 1 second and still up: a target that has finished
    // holds its last value.
    EXPECT_THAT(heights(), ElementsAre(1, 1, 1));
    StepTenths(9);
    // By 2.1 seconds the last target has finished too, and the whole row is back at its starting
    // height with the routine ended.
    EXPECT_THAT(heights(), ElementsAre(0, 0, 0));
    EXPECT_FALSE(wave.IsRoutineRunning("AnimationCRT"));
}

// The curve value 0.125 on the Y axis is expected as a turn of 90 degrees, twice the 45 that an
// eighth of a full turn would give. Six tenths of a second are stepped because the pre-delay takes
// up the first half second.
TEST_F(AnimationHelpers, AWaveTurnsItsTargetsAndUnsetupStopsIt) {
    Make(R"({"class": "DirectionalWaveAnimationController", "AnimationPreDelay": 0.5,
             "AnimationCurveRotation": [[0, 0.125], [1, 0.125]], "AnimationCurveRotationDirection": [0, 1, 0],
             "TargetTransforms": ["/A"]})",
         R"("active": true)", R"({"name": "A"})");
    auto& wave = The<DirectionalWaveAnimationController>();
    wave.StartAnimation();
    StepTenths(6);
    EXPECT_THAT(Get<Transform>("/A")->Rotation(), IsTurned({0, 90, 0}));
    wave.Unsetup(false);
    EXPECT_FALSE(wave.IsRoutineRunning("AnimationCRT"));
}

// Frame "a" is the start, but the controller advances straight away, so "b" is the first one seen.
// With 0.25 seconds per sprite, "c" is due by 0.3 seconds, and by 0.6 the list has wrapped round
// to "a".
TEST_F(AnimationHelpers, SpriteFramesAdvanceFromTheFirstAtOnceWithoutRandomStarts) {
    const Texture pixel({1, 1});
    // The images must be written before `Make`, whose record refers to them by their content
    // paths.
    for (const auto* name : {"a", "b", "c"}) WriteContent(Format("test/{0}.png", name), pixel.ToPng());
    Make(R"({"class": "SpriteRenderer"}, {"class": "SpriteRendererFrameAnimationController", "_renderer": ".",
             "_spriteList": ["@test/a", "@test/b", "@test/c"], "_useTimePerSpriteRange": false,
             "_useRandomInitialWait": false, "_useRandomInitialFrame": false, "_timePerSprite": 0.25})");
    const auto shown = [this] { return The<SpriteRenderer>().Sprite; };
    EXPECT_EQ(shown(), Get<Sprite>("@test/b"));
    StepTenths(3);
    EXPECT_EQ(shown(), Get<Sprite>("@test/c"));
    StepTenths(3);
    EXPECT_EQ(shown(), Get<Sprite>("@test/a"));
}

// The grips are the box position plus the local offsets: (-1, 0, 3) on the left and (1, 0, 3) on
// the right. Each root lies straight behind its grip, so both aim along (0, 0, 1), whichever local
// axis counts as forward.
TEST_F(AnimationHelpers, TwoHandsAimTheirRootsAtTheGripsOnTheHeldObject) {
    Make(R"({"class": "TwoHandGrabController", "IsUsed": true, "TargetTransform": "/Box",
             "LeftRootTransform": "./L", "LeftLocalOffset": [-1, 0, 0], "LeftRootForwardAxis": "pZ",
             "RightRootTransform": "./R", "RightLocalOffset": [1, 0, 0], "RightRootForwardAxis": "mX",
             "RightLocalRotationAddition": [0, 0, 30]})",
         R"("children": [{"name": "L", "position": [-1, 0, 0]}, {"name": "R", "position": [1, 0, 0]}])",
         R"({"name": "Box", "position": [0, 0, 3]})");
    Step();
    const auto& left = *Get<Transform>("/It/L");
    EXPECT_THAT(left.Rotation() * Vector3::Forward, IsNear({0, 0, 1}));
    const auto& right = *Get<Transform>("/It/R");
    // The added rotation is applied after the aim, in the root's local space. Multiplying by its
    // inverse on the right leaves the aim alone, which must turn the minus X axis towards the
    // grip.
    const Quaternion added = Quaternion::Euler(0, 0, 30);
    EXPECT_THAT(right.Rotation() * added.Inverse() * Vector3::Left, IsNear({0, 0, 1}));
}

/// A character whose limb, full-body and target bridges all reach for a cup.
class IKBridges : public MotionTest {
protected:
    // The arm starts with both weights at 1, so a zero read later must have been written by a
    // bridge. The full-body list holds two entries for the same foot, of which the second is
    // inactive and names no target.
    void SetUp() override {
        Load(R"({"name": "Hero", "components": [{"class": "LimbSolverSet", "LeftHand": "./Arm", "RightHand": "./Arm"},
                  {"class": "LimbIKGoalBridge", "_ikActive": false, "_avatarIKGoalDataList": [
                    {"IsActive": true, "AvatarIKGoalType": "LeftHand", "TargetTransform": "/Cup",
                     "PositionWeight": 0.5, "RotationWeight": 0.25}]},
                  {"class": "FullBodySolver"},
                  {"class": "FullBodyIKGoalBridge", "_ikActive": true, "_avatarIKGoalDataList": [
                    {"IsActive": true, "AvatarIKGoalType": "RightFoot", "TargetTransform": "/Cup", "PositionWeight": 1},
                    {"IsActive": false, "AvatarIKGoalType": "RightFoot", "PositionWeight": 1}]},
                  {"class": "IKTargetBridge", "IK": "./Arm", "TargetTransform": "/Cup"}],
                 "children": [{"name": "Arm", "components": [{"class": "LimbSolver", "PositionWeight": 1,
                   "RotationWeight": 1}]}]},
                {"name": "Cup", "position": [1, 2, 3]})");
    }
};

// Switching the bridge on only changes its state; the solver keeps its zero weights until
// `Refresh` writes the goal's weights and target. Code that calls `SetIKActive` must therefore
// refresh as well if the solver is to follow at once.
TEST_F(IKBridges, AnInactiveBridgeZeroesItsGoalsUntilARefreshAfterSwitchingItOn) {
    Step();
    auto& arm = *Get<LimbSolver>("/Hero/Arm");
    EXPECT_EQ(arm.PositionWeight, 0);
    EXPECT_EQ(arm.RotationWeight, 0);
    EXPECT_FALSE(arm.Target);

    auto& bridge = *Get<LimbIKGoalBridge>("/Hero");
    bridge.SetIKActive(true);
    EXPECT_EQ(arm.PositionWeight, 0);
    bridge.Refresh();
    EXPECT_EQ(arm.PositionWeight, 0.5f);
    EXPECT_EQ(arm.RotationWeight, 0.25f);
    EXPECT_EQ(arm.Target, Get<Transform>("/Cup"));
}

// The first entry sets weight 1 and the cup; the second, being inactive, sets the weight to 0 but
// leaves the target alone. The foot therefore ends with values from both, and the order of the
// list matters.
TEST_F(IKBridges, TheLastEntryForALimbWinsAndAnInactiveOneKeepsTheTarget) {
    Step();
    const IKEffector& foot = Get<FullBodySolver>("/Hero")->RightFoot;
    EXPECT_EQ(foot.PositionWeight, 0);
    EXPECT_EQ(foot.Target, Get<Transform>("/Cup"));
}

// Both setters write through to the solver without a step. The second position replaces the first
// while the cup stays where it is.
TEST_F(IKBridges, ATargetBridgeWritesTheSolversTargetPosition) {
    auto& bridge = *Get<IKTargetBridge>("/Hero");
    bridge.SetTargetPositionFromTransform();
    EXPECT_THAT(Get<LimbSolver>("/Hero/Arm")->TargetPosition(), IsNear({1, 2, 3}));
    bridge.SetTargetPosition({4, 5, 6});
    EXPECT_THAT(Get<LimbSolver>("/Hero/Arm")->TargetPosition(), IsNear({4, 5, 6}));
}

// Enabling the bridge frees the bone and turns the animator off, so that the two do not both move
// the character; disabling it reverses both. The bridge is loaded disabled, so the first check
// shows the bone held kinematic before any switch.
TEST_F(AnimationHelpers, TheRagdollBridgeHandsTheCharacterToPhysicsWhileEnabled) {
    Load(Format(R"({{"name": "Puppet", "components": [{0}, {{"class": "RagdollSwitch", "Animator": ".",
                    "Bodies": ["./Bone"]}}, {{"class": "RagdollSwitchBridge", "RagdollSwitch": ".", "enabled": false}}],
                  "children": [{{"name": "Bone", "components": [{{"class": "Rigidbody"}}]}}]}})",
                Dancer));
    Step();
    const auto bone = Get<Rigidbody>("/Puppet/Bone");
    EXPECT_TRUE(bone->IsKinematic());
    auto& bridge = *Get<RagdollSwitchBridge>("/Puppet");
    bridge.SetEnabled(true);
    EXPECT_FALSE(bone->IsKinematic());
    EXPECT_FALSE(Get<Animator>("/Puppet")->IsEnabled());
    bridge.SetEnabled(false);
    EXPECT_TRUE(bone->IsKinematic());
    EXPECT_TRUE(Get<Animator>("/Puppet")->IsEnabled());
}

}  // namespace
}  // namespace test
