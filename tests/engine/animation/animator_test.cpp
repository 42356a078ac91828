/*
 * Drives an animator through clips, transitions, layers and events, and reads the outcome from
 * three places: the pose of an arm, the animator's state information and a diary of calls. The
 * fixture loads a model whose controller is JSON text, either one clip wrapped in a single state
 * or the shared Fighter controller with its three layers. Tests call Advance where they need an
 * exact time, and step whole frames where the engine's clock, activation or callbacks matter. The
 * arm has a rest pose other than the identity, so it shows whether a track adds to that pose or
 * replaces it.
 */
#include "engine/animation/animator.h"

#include "engine/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// Writes down what an animator tells it.
class AnimationDiary : public Component {
public:
    std::vector<std::string> Lines;

    void Note(const std::string& line) { Lines.push_back(line); }
    // Destroys the object that holds both this diary and the animator, while that animator is
    // still delivering its event.
    void Vanish() { DestroyImmediate(GetSceneObject()); }

    ENGINE_CLASS(AnimationDiary, Component)
};

/// Reports its state's comings and goings, and counts its own entries.
class DiaryBehaviour : public StateBehaviour {
    void WhenStateEntered(Animator& animator, const AnimatorStateInfo& state) override {
        // The counter belongs to this behaviour instance, so the logged number shows whether two
        // animators share one.
        animator.GetComponent<AnimationDiary>()->Note(Format("enter {0} {1}", state.Name, ++_entries));
    }
    void WhenStateLeft(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<AnimationDiary>()->Note(Format("leave {0}", state.Name));
    }

    int _entries = 0;

    ENGINE_CLASS(DiaryBehaviour, StateBehaviour)
};

// Clip events name their target by text, so the methods that they call have to be listed here.
ENGINE_DESCRIBE(AnimationDiary, Note, Vanish)
ENGINE_DESCRIBE(DiaryBehaviour)

constexpr const char* Fighter = R"({
    "Parameters": {"Moving": false, "Hit": "Trigger", "Pace": 1},
    "Layers": [
      {"States": [{"Name": "Idle"},
                  {"Name": "Run", "SpeedParameter": "Pace",
                   "Clip": {"Length": 1, "Loop": true, "Tracks": {"Arm": {"Position": [[0, 4, 0, 0]]}}}},
                  {"Name": "Hit", "Behaviours": [{"class": "DiaryBehaviour"}],
                   "Clip": {"Length": 0.5, "Tracks": {"Arm": {"Position": [[0, -4, 0, 0]]}}}}],
       "Transitions": [{"To": "Hit", "When": ["Hit"], "Duration": 0},
                       {"From": "Idle", "To": "Run", "When": ["Moving"], "Duration": 1},
                       {"From": "Run", "To": "Idle", "When": ["!Moving"], "Duration": 1},
                       {"From": "Hit", "To": "Idle", "Duration": 0.25}]},
      {"Weight": 0, "States": [{"Name": "Wave", "Clip": {"Tracks": {"Arm": {"Position": [[0, 0, 0, 2]]}}}}]},
      {"Weight": 0, "Additive": true,
       "States": [{"Name": "Lift", "Clip": {"Tracks": {"Arm": {"Position": [[0, 0, 2, 0]]}}}}]}]})";

/// Loads a model with an arm and a diary, under the controller or the clip that a test gives.
class Animators : public SceneTest {
protected:
    // The controller text is pasted into the scene, so an invalid one makes this call throw, and
    // the three references then keep their former values. The arm rests at (0, 1, 0) with a yaw of
    // 90 and a scale of 2, from which the expected poses are computed.
    void LoadModel(std::string_view controller) {
        animator = Load(R"({"name": "Model", "components": [{"class": "AnimationDiary"},
                                {"class": "Animator", "Controller": )" +
                        std::string(controller) + R"(}],
                            "children": [{"name": "Arm", "position": [0, 1, 0], "rotation": [0, 90, 0],
                                          "scale": [2, 2, 2]}]})")
                       ->GetComponent<Animator>();
        arm = animator->GetTransform().Find("Arm");
        diary = animator->GetComponent<AnimationDiary>();
    }

    // A single state without transitions keeps the clip playing undisturbed from the first frame.
    void LoadClip(std::string_view clip) {
        LoadModel(R"({"Layers": [{"States": [{"Name": "Only", "Clip": )" + std::string(clip) + "}]}]}");
    }

    Ref<Animator> animator;
    Ref<Transform> arm;
    Ref<AnimationDiary> diary;
};

TEST_F(Animators, TracksBuildOnTheRestPoseUnlessAbsoluteAndSkipMissingParts) {
    LoadClip(R"({"Tracks": {
        "Arm": {"Keys": "Linear", "Position": [[0, 0], [1, 4, 0, 0]], "Rotation": [[0, 0], [1, 360, 0, 0]],
                "Scale": [[0, 1], [1, 3]], "Active": [[0, true], [0.5, false]]},
        "Tail": {"Position": [[0, 1]]},
        ".": {"Absolute": true, "Scale": [[0, 5]]}}})");
    animator->GetTransform().SetLocalScale({9, 9, 9});
    animator->Advance(0.125f);
    // An eighth of the way gives 0.5 on top of the rest position. In the same way 45 degrees of
    // pitch join the yaw of 90, and the scale factor 1.25 multiplies the rest scale of 2.
    EXPECT_THAT(arm->LocalPosition(), IsNear({0.5f, 1, 0}));
    EXPECT_THAT(arm->LocalRotation(), IsTurned({45, 90, 0}));
    EXPECT_THAT(arm->LocalScale(), IsNear({2.5f, 2.5f, 2.5f}));
    // An absolute track ignores the 9 set before; a relative one would have multiplied it.
    EXPECT_THAT(animator->GetTransform().LocalScale(), IsNear({5, 5, 5}));
    EXPECT_TRUE(arm->GetSceneObject().IsActiveSelf());

    // Far beyond the last key a clip that doesn't loop holds its final values, and the arm still
    // gets its position although the same clip has switched it off.
    animator->Advance(7);
    EXPECT_THAT(arm->LocalPosition(), IsNear({4, 1, 0}));
    EXPECT_FALSE(arm->GetSceneObject().IsActiveSelf());

    // A part may also disappear while its track is running, and the next frame has to cope with
    // that.
    DestroyImmediate(arm->GetSceneObject());
    Step();
}

TEST_F(Animators, BlendShapesAreFoundByName) {
    LoadClip(R"({"Tracks": {"Arm": {"BlendShapes": {"Flex": [[0, 0], [1, 100]], "Wilt": [[0, 100]]}}}})");
    const auto mesh = CreateAsset<Mesh>();
    mesh->AddBlendShape({"Bend", {}, {}});
    mesh->AddBlendShape({"Flex", {}, {}});
    // Mesh and renderer arrive after the clip was loaded, so the names can't have been matched to
    // shapes at load time. Flex is the second shape and has index 1; Wilt is missing from the mesh
    // and is skipped.
    arm->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    const auto renderer = arm->AddComponent<MeshRenderer>();
    animator->Advance(0.5f);
    EXPECT_EQ(renderer->BlendShapeWeight(0), 0);
    EXPECT_EQ(renderer->BlendShapeWeight(1), 50);
}

TEST_F(Animators, SmoothKeysFlowThroughALoopsSeamAndNeverOvershoot) {
    LoadClip(R"({"Loop": true, "Tracks": {"Arm": {"Position": [[0, 0], [1, 1], [1.1, 1], [3, -1], [4, 0]]}}})");
    // 400 steps of 0.01 cover the loop of 4 seconds once. The close keys at 1 and 1.1 are where a
    // carelessly smoothed curve would swing above 1.
    for (int i = 0; i < 400; ++i) {
        animator->Advance(0.01f);
        EXPECT_LE(std::abs(arm->LocalPosition().x), 1.0001f);
    }
    animator->Advance(0.01f);
    // The value rises with a slope of about 1 across the seam. If the curve flattened out at its
    // first key, it would still be near 0 here.
    EXPECT_NEAR(arm->LocalPosition().x, 0.01f, 0.001f);
}

TEST_F(Animators, RunOnScaledTimeAndFireEachEventOncePerLoop) {
    LoadClip(R"({"Loop": true, "Length": 0.5, "Events": [[0.25, "Note", "middle"], [0, "Note", "start"]]})");
    StepSeconds(0.6f);
    // The events fire in order of time, not in the order listed, and the second start belongs to
    // the next loop, which begins at 0.5 seconds.
    EXPECT_THAT(diary->Lines, ElementsAre("start", "middle", "start"));

    Time::SetScale(0);
    Step(60);
    // 0.6 seconds make 1.2 loops, and sixty frames at a time scale of zero add nothing.
    EXPECT_NEAR(animator->CurrentState().NormalizedTime, 1.2f, 0.04f);

    Time::SetScale(0.5f);
    animator->Speed = 4;
    // Switching the component off and on must keep its progress, unlike deactivating the whole
    // object, which starts the controller afresh.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    Step(15);
    // Fifteen frames are a quarter of a second, times 0.5 and 4 half a second, which is one more
    // loop. It passes the middle and the start once each, hence five lines in total.
    EXPECT_NEAR(animator->CurrentState().NormalizedTime, 2.2f, 0.04f);
    EXPECT_EQ(diary->Lines.size(), 5u);
}

TEST_F(Animators, AnEventMayDestroyItsAnimator) {
    // Both events are due at the same moment, so the second is still pending when the first
    // destroys its receiver.
    LoadClip(R"({"Events": [[0, "Vanish"], [0, "Note", "too late"]]})");
    Step(2);
    EXPECT_FALSE(animator);
}

TEST_F(Animators, AnInterruptedFadeDoesNotJumpAndThenLeavesThePartToTheGame) {
    LoadModel(Fighter);
    animator->SetBool("Moving", true);
    // A zero advance takes the transition to Run without moving time, so the fade starts exactly
    // here.
    animator->Advance(0);
    animator->SetBool("Moving", false);
    animator->Advance(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(animator->IsInTransition());
    // Half of the fade to Run has brought the arm halfway to 4. The return to Idle has to start
    // from this blended pose, not from the full pose of Run.
    EXPECT_THAT(arm->LocalPosition(), IsNear({2, 1, 0}));

    animator->Advance(1);
    EXPECT_THAT(arm->LocalPosition(), IsNear({0, 1, 0}));
    // Idle has no clip, so once the fade is over the animator must not write to the arm any more.
    arm->SetLocalPosition({7, 7, 7});
    Step();
    EXPECT_THAT(arm->LocalPosition(), IsNear({7, 7, 7}));
}

TEST_F(Animators, ATriggerIsUsedOnceAndEachAnimatorHasItsOwnBehaviours) {
    LoadModel(Fighter);
    const auto twin = Instantiate(animator);
    animator->SetTrigger("Hit");
    StepSeconds(0.6f);
    // The clip ends after 0.5 seconds and the fade of 0.25 is still running. The target already
    // counts as the current state, but leaving Hit is reported only when the fade is done, so the
    // diary has no such line yet.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_THAT(diary->Lines, ElementsAre("enter Hit 1"));

    twin->SetTrigger("Hit");
    Step();
    // Hit can be reached from any state, itself included: a fresh trigger makes the twin leave and
    // enter it again. Its count starts at 1, independent of the original's.
    twin->SetTrigger("Hit");
    StepSeconds(0.25f);
    EXPECT_THAT(diary->Lines, ElementsAre("enter Hit 1", "leave Hit"));
    EXPECT_THAT(twin->GetComponent<AnimationDiary>()->Lines, ElementsAre("enter Hit 1", "leave Hit", "enter Hit 2"));
}

TEST_F(Animators, ConditionsCompareNumbers) {
    const std::pair<const char*, bool> cases[] = {{"N == 2", true}, {"N != 2", false}, {"N > 2", false},
                                                  {"N>=2", true},   {"N < 2.5", true}, {"N <= -1", false}};
    for (const auto& [condition, holds] : cases) {
        LoadModel(R"({"Parameters": {"N": 0}, "Layers": [{"States": [{"Name": "A"}, {"Name": "B"}],
                      "Transitions": [{"To": "B", "When": [")" +
                  std::string(condition) + R"("]}]}]})");
        animator->SetInteger("N", 2);
        animator->Advance(0);
        animator->Advance(0.5f);
        EXPECT_EQ(animator->CurrentStateName(), holds ? "B" : "A") << condition;
        // Since no time passes in the first advance, the state that it ends in is half a second
        // old now. A condition that goes on holding must not restart B, which would set this back.
        EXPECT_EQ(animator->CurrentState().NormalizedTime, 0.5f) << condition;
    }
}

TEST_F(Animators, LayersOverrideOrAddByTheirClampedWeights) {
    LoadModel(Fighter);
    // Without this, Run's own transition would fade back to Idle.
    animator->SetBool("Moving", true);
    animator->Play("Run");
    animator->SetLayerWeight(1, 0.5f);
    animator->SetLayerWeight(2, 3);
    Step();
    // The override layer at half weight mixes (4, 1, 0) with (0, 1, 2) to (2, 1, 1). The additive
    // layer then lifts y by 2, its weight of 3 being cut to 1.
    EXPECT_THAT(arm->LocalPosition(), IsNear({2, 3, 1}));

    // A weight below zero counts as zero; otherwise x would go past 4.
    animator->SetLayerWeight(1, -0.02f);
    Step();
    EXPECT_THAT(arm->LocalPosition(), IsNear({4, 3, 0}));
}

TEST_F(Animators, PlayGoesOnUnlessGivenATimeAndDeactivationStartsAfresh) {
    LoadModel(Fighter);
    animator->SetBool("Moving", true);
    animator->SetFloat("Pace", 2);
    animator->Play("Run", 0, 0.25f);
    animator->Advance(0.25f);
    animator->Play("Run");
    // From 0.25, a quarter of a second at pace 2 adds 0.5. Playing the running state again without
    // a time must not rewind it.
    EXPECT_EQ(animator->CurrentState().NormalizedTime, 0.75f);

    animator->CrossFade("Hit", 0.5f);
    animator->Advance(0.125f);
    // A quarter of the fade has passed, so the arm is at 4 - 0.25 * 8 = 2.
    EXPECT_THAT(arm->LocalPosition(), IsNear({2, 1, 0}));

    animator->GetSceneObject().SetActive(false);
    animator->GetSceneObject().SetActive(true);
    Step();
    // Reactivation puts parameters back to the controller's defaults, so the animator rests in
    // Idle.
    EXPECT_FALSE(animator->GetBool("Moving"));
    EXPECT_THAT(arm->LocalPosition(), IsNear({0, 1, 0}));
}

TEST_F(Animators, UnknownNamesWarnOnceInCodeAndRefuseTheLoadInData) {
    LoadModel(Fighter);
    animator->SetBool("Flying", true);
    animator->SetBool("Flying", false);
    animator->Play("Swim");
    animator->SetLayerWeight(3, 1);
    // Three messages for four calls: the repeated Flying is reported once, and layer 3 is one past
    // the last.
    EXPECT_EQ(Logged("The animator has no"), 3);

    const std::pair<const char*, const char*> cases[] = {{R"("To": "B")", "no state \"B\""},
                                                         {R"("To": "A", "When": ["M"])", "no parameter \"M\""},
                                                         {R"("To": "A", "When": ["N = 1"])", "is no condition"}};
    for (const auto& [transition, cause] : cases) {
        const std::string controller = R"({"Parameters": {"N": 0}, "Layers": [{"States": [{"Name": "A"}],
                                           "Transitions": [{)" +
                                       std::string(transition) + "}]}]}";
        // Mistakes in the data are caught while loading, before any frame runs, and the error has
        // to quote the faulty name or condition.
        EXPECT_THAT([&] { LoadModel(controller); }, testing::ThrowsMessage<Error>(HasSubstr(cause)));
    }
}

}  // namespace
}  // namespace test
