/*
 * Plays short chains of effects in scenes written as JSON text and checks which steps ran, in what
 * order and after how many frames. Node writes an object with one component, and Mark, Group and
 * GoTo build on it; Play puts such steps under a composite named Root and loads it with a starter
 * beside it. Steps made by Mark append their ID to one shared trace when they run, so a test can
 * compare that string with the order it expects. Messages in the log and listeners on OnExecuted
 * cover what the trace cannot show.
 */
#include "core/sequence/animator_id.h"
#include "core/sequence/composite_effect.h"
#include "core/sequence/interface_ids.h"
#include "core/sequence/proxy_id_effect.h"
#include "core/sequence/transform_cache.h"
#include "core/sequence/waiting_effects.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// Writes its ID in the trace and completes.
class TracingStep : public SequenceEffectBase {
public:
    // Static, so all tracing steps write into one string and the order across different composites
    // can be compared.
    static inline PerWorld<std::string> Trace;

private:
    void CustomExecute() override {
        *Trace += ID();
        // Completing inside the call lets the next step start at once, which is why tests can read
        // the trace right after Play.
        Complete();
    }

    ENGINE_CLASS(TracingStep, SequenceEffectBase)
};
ENGINE_DESCRIBE(TracingStep)

std::string Node(std::string_view name, std::string_view type, std::string_view fields = {},
                 const std::vector<std::string>& children = {}) {
    // The name is also the component's ID, so one word finds a step both by path and by ID.
    // Doubled braces come out of Format as single ones. With no fields both the separator and the
    // fields are empty, so no stray comma breaks the JSON.
    return Format(R"({{"name": "{0}", "components": [{{"class": "{1}", "_id": "{0}"{2}{3}}}], "children": [{4}]}})",
                  name, type, fields.empty() ? "" : ", ", fields, Join(children, ","));
}

std::string Mark(std::string_view name) {
    return Node(name, "TracingStep");
}

std::string Group(std::string_view name, const std::vector<std::string>& steps) {
    return Node(name, "CompositeEffect", R"("_showLog": false)", steps);
}

std::string GoTo(std::string_view name, std::string_view target) {
    return Node(
        name, "GoToSequenceStepIDEffect",
        Format(R"("_cacheCompositeEffect": true, "_callOnExecute": true, "_sequenceEffectStepID": "{0}")", target));
}

/// Steps grouped under a root that a controller starts, in a scene with a registry of steps by ID.
class Sequences : public SceneTest {
protected:
    Sequences() { Add<ProxyIDEffectController>(); }

    // The two objects are joined by a comma without enclosing brackets, a form that Load takes.
    // Steps are then reached by paths that begin with /Root.
    void Play(const std::vector<std::string>& steps) {
        Load(Group("Root", steps) +
             R"(, {"name": "Starter", "components": [{"class": "SequenceEffectController", "_effect": "/Root"}]})");
    }

    static SequenceEffectBase& StepAt(std::string_view path) { return *Get<SequenceEffectBase>(path); }
    static std::string Trace() { return *TracingStep::Trace; }
};

TEST_F(Sequences, NestedStepsPlayOnceEachAndWaitForDelays) {
    Play({Mark("a"), Group("In", {Mark("b"), Group("Deep", {Mark("c")}), Node("Wait", "DelayEffect")}),
          Node("x", "TracingStep", R"("_shouldSkip": true)"), Mark("d")});
    // The listener is attached after the start and still hears the first completion, because the
    // delay is holding Root open.
    const Heard done(StepAt("/Root").OnExecuted);
    EXPECT_EQ(Trace(), "abc");
    StepSeconds(1.1f);
    EXPECT_EQ(Trace(), "abcd");

    // The second run announces completion again, raising the count to 2, but leaves the trace as
    // it was: steps that have played are not repeated.
    StepAt("/Root").Execute();
    EXPECT_EQ(done.Count(), 2);
    EXPECT_EQ(Trace(), "abcd");

    // Playing In by its ID does repeat b, while c inside the nested Deep is not written again.
    Get<CompositeEffect>("/Root")->PlayEffectWithID("In");
    EXPECT_EQ(Trace(), "abcdb");
}

// Only Root sets _cacheInactive. In does not, so its list stays empty although Off lies below it,
// yet the pass that Root starts still goes down to Off and fills its list with b.
TEST_F(Sequences, CollectingReachesCompositesOnInactiveObjectsBelowANestedOne) {
    Load(R"({"name": "Root", "components": [{"class": "CompositeEffect", "_cacheInactive": true}],
        "children": [{"name": "In", "components": [{"class": "CompositeEffect"}],
            "children": [{"name": "Off", "active": false, "components": [{"class": "CompositeEffect"}],
                "children": [{"name": "b", "components": [{"class": "TracingStep"}]}]}]}]})");
    Get<CompositeEffect>("/Root")->CacheEffectsFromChildren();
    EXPECT_THAT(Get<CompositeEffect>("/Root/In")->SequenceEffectList(), IsEmpty());
    EXPECT_THAT(Get<CompositeEffect>("/Root/In/Off")->SequenceEffectList(),
                ElementsAre(Get<SequenceEffectBase>("/Root/In/Off/b")));
}

TEST_F(Sequences, AnyListedStepsCompletionMovesTheCompositeOn) {
    Play({Node("Hold", "ExternallyEnabledEffect"), Mark("a"), Node("Branch", "ExternallyEnabledEffect"), Mark("b")});
    // Root is waiting at Hold when Branch completes. The composite goes on from the step that
    // completed, not from the one it was waiting for, so b plays and a is passed over.
    Get<ExternallyEnabledEffect>("/Root/Branch")->Continue();
    EXPECT_EQ(Trace(), "b");
}

TEST_F(Sequences, ALoopThatNeverWaitsIsStopped) {
    Play({Mark("a"), GoTo("Back", "a"), GoTo("BackAgain", "a")});
    EXPECT_EQ(Logged("loops without ever waiting"), 1);
    // How many times a was written depends on when the loop was cut, so the trace is cleared
    // instead of compared. The step played next shows that the stop does not carry over to others.
    TracingStep::Trace = "";
    Load(Mark("z"));
    StepAt("/z").Execute();
    EXPECT_EQ(Trace(), "z");
}

TEST_F(Sequences, AProxyWaitsForItsStepOnlyOnce) {
    Load(Node("Gate", "ExternallyEnabledEffect"));
    Load(Node("Key", "ProxyIDEffect", R"("_otherEffectID": "Gate", "_continue": true)"));
    Play({Node("P", "ProxyIDEffect", R"("_otherEffectID": "Gate", "_requiresOtherEffect": false)"), Mark("a")});
    EXPECT_EQ(Trace(), "");
    // P has started Gate and waits for it. Key stands for the same step with _continue set, so
    // executing it completes Gate and lets P finish. The second call must not finish P again, or a
    // would be written twice.
    StepAt("/Key").Execute();
    StepAt("/Key").Execute();
    EXPECT_EQ(Trace(), "a");
}

// Q leaves _requiresOtherEffect at its default, so b staying out of the trace also shows that the
// default is to stall.
TEST_F(Sequences, AMissingStepStallsOnlyAProxyThatRequiresIt) {
    Play({Node("P", "ProxyIDEffect", R"("_otherEffectID": "Gone", "_requiresOtherEffect": false)"), Mark("a"),
          Node("Q", "ProxyIDEffect", R"("_otherEffectID": "Gone")"), Mark("b")});
    EXPECT_EQ(Trace(), "a");
    EXPECT_EQ(Logged("on ProxyIDEffect on Q"), 1);
    EXPECT_GT(Logged("with ID = \"Gone\""), 1);
}

TEST_F(Sequences, AProxyMayStandForItsOwnComposite) {
    // P starts the composite that contains it. It must not wait for Root, which cannot complete
    // before P does. With the reset, Root begins again, writes the second a and is then held by
    // Wait.
    Play({Mark("a"), Node("Wait", "DelayEffect"),
          Node("P", "ProxyIDEffect",
               R"("_otherEffectID": "Root", "_resetIfComposite": true, "_waitForOtherEffect": false)")});
    StepSeconds(1.1f);
    EXPECT_EQ(Trace(), "aa");
}

TEST_F(Sequences, ARefusedDuplicateDoesNotEvictTheHolder) {
    Add<TextIDMainController>();
    // Each label claims t both as a text ID and as a cached transform, so both registries meet the
    // duplicate.
    const auto label = [](std::string_view name) {
        return Format(R"({{"name": "{0}", "components": [{{"class": "RectTransform"}}, {{"class": "Text"}},
            {{"class": "TextID", "_id": "t"}}, {{"class": "TransformCacheElement", "ID": "t"}}]}})",
                      name);
    };
    const auto cache = Add<TransformCacheController>();
    const auto first = Load(label("First"));
    // The refused label goes through its teardown here. If that released t without checking who
    // holds it, First would be lost and the text could not be set below.
    Destroy(Load(label("Second")));
    Step(2);
    EXPECT_EQ(Logged(R"(TextIDMainController - duplicate TextID ID "t" on game object "Second" and "First")"), 1);

    Play({Node("Set", "SetTextContentEffect", R"("_textID": "t", "_textContent": "Hi")"), Mark("a")});
    EXPECT_EQ(first->GetComponent<Text>()->GetText(), "Hi");

    // Deactivating First takes it out of the text registry, while the transform cache goes on
    // returning its transform.
    first->SetActive(false);
    StepAt("/Root/Set").Execute();
    EXPECT_EQ(Logged(R"(TextID "t" not found!)"), 1);
    EXPECT_EQ(Trace(), "a");
    EXPECT_TRUE(cache->GetRectTransformForID("t") == &first->GetTransform());
}

TEST_F(Sequences, AMissingIDIsLoggedWithItsHiddenBytesShown) {
    Add<TextIDMainController>();
    // These raw strings leave the escapes to the JSON parser, so the IDs really end in a carriage
    // return and in the control character U+0085. The expected messages are raw too and therefore
    // demand a visible backslash sequence.
    Play({Node("Set", "SetTextContentEffect", R"("_textID": "t\r", "_textContent": "Hi")"),
          Node("Proxy", "ProxyIDEffect", R"("_otherEffectID": "gone\u0085")")});
    Step(2);
    EXPECT_EQ(Logged(R"(TextID "t\r" not found!)"), 1);
    EXPECT_EQ(Logged(R"(ProxyIDEffectController - Cannot find effect with ID = "gone\u0085")"), 1);
    EXPECT_EQ(Logged(R"(Cannot find Effect with ID = "gone\u0085" - from game object name "Proxy")"), 1);
}

TEST_F(Sequences, ATweenCompletesWhenItsExecutionTypeSays) {
    // The number is the count of frames from Execute to completion, not the length of the
    // movement, which may go on after the step has completed.
    const std::pair<std::string, int> cases[] = {{R"("_executionType": "ExecuteImmediately")", 0},
                                                 {R"("_executionType": "UseCustomExecuteDelay")", 15},
                                                 {R"("_executionType": "UseDurationToExecute")", 30},
                                                 {R"("_duration": 0)", 0}};
    const std::string markers = R"(, {"name": "From", "position": [1, 0, 0]},
        {"name": "To", "position": [5, 0, 0], "rotation": [0, 90, 0]})";
    Step();
    for (const auto& [fields, expectedFrames] : cases) {
        SCOPED_TRACE(fields);
        // Each pass loads another Mover, From and To. The mover is therefore taken from the result
        // of Load and not by path; the markers are equal in every pass, so it does not matter
        // which of them a path finds.
        const auto mover =
            Load(Node("Mover", "TweenPositionRotationScaleEffect",
                      R"("_targetTransform": ".", "_startTransform": "/From", "_endTransform": "/To",)" + fields) +
                 markers);
        const auto step = mover->GetComponent<SequenceEffectBase>();
        const Heard done(step->OnExecuted);
        step->Execute();
        int frames = 0;
        // The limit of 60 frames turns a step that never completes into a failed check instead of
        // an endless loop.
        for (; done.Count() == 0 && frames < 60; ++frames) Step();
        // A timed completion may fall one frame to either side, but an immediate one must need no
        // frame at all.
        EXPECT_NEAR(frames, expectedFrames, expectedFrames > 0 ? 1 : 0);
        // The extra second lets a movement that outlasts its completion reach the end, and shows
        // that completion is not announced twice.
        StepSeconds(1);
        EXPECT_EQ(done.Count(), 1);
        EXPECT_THAT(mover->GetTransform().Position(), IsNear({5, 0, 0}));
        EXPECT_THAT(mover->GetTransform().Rotation(), IsTurned({0, 90, 0}, 0.1f));
    }
}

TEST_F(Sequences, TheSunIsFoundByIDAndATextureSlidesKeepingItsTiling) {
    WriteContent("test/belt.json", R"({"class": "Material"})");
    const auto belt = Get<Material>("@test/belt");
    // A tiling other than one is set first, so that a slide that reset the scale while writing the
    // offset would be noticed.
    belt->SetTextureScale("_MainTex", {2, 3});
    Load(R"({"name": "Sun", "components": [{"class": "Light"}, {"class": "LightIDController"},
        {"class": "LightID", "_id": "MainDirectionalLight"}]})");
    // Dusk names no light, so it has to find Sun through its default ID. The mark comes last and
    // proves that both tweens completed.
    Play({Node("Dusk", "LightColorTweenEffect", R"("_useGradient": false, "_endColor": "#FF0000")"),
          Node("Slide", "MaterialUVTweenEffect", R"("_material": "@test/belt")"), Mark("a")});
    StepSeconds(1.7f);
    EXPECT_EQ(Trace(), "a");
    EXPECT_THAT(Get<Light>("/Sun")->Color, IsColor(Color::Red));
    EXPECT_THAT(belt->GetTextureOffset("_MainTex"), IsNear2({1, 0}));
    EXPECT_THAT(belt->GetTextureScale("_MainTex"), IsNear2({2, 3}));
}

TEST_F(Sequences, AStateThatIsPlayingMustBeLeftAndEnteredAgain) {
    const auto characters = Add<AnimatorIDMainController>();
    Load(R"({"name": "Hero", "children": [{"name": "Dust"}], "components": [
        {"class": "Animator", "Controller": {"Layers": [{"States": [{"Name": "Idle"}, {"Name": "RunFast"}]}]}},
        {"class": "AnimatorID", "_id": "h"},
        {"class": "AnimatorIDStringObjectActivation",
         "_animationDataList": [{"ContainedString": "Run", "ObjectsToActivateList": ["./Dust"]}]}]})");
    Play({Node("Wait", "WaitAnimatorStateEffect",
               R"("_characterID": "h", "_stateName": "Idle", "_waitForOtherStateAndBack": true)"),
          Mark("a")});
    // Idle is already playing, and three frames of it do not satisfy the wait. RunFast has to come
    // in between before the return to Idle lets a play.
    Step(3);
    characters->Play("h", "RunFast", false, 0);
    Step(3);
    EXPECT_EQ(Trace(), "");
    // RunFast contains the string Run, which is enough to switch Dust on until the state is left.
    EXPECT_TRUE(Get("/Hero/Dust")->IsActiveSelf());
    characters->Play("h", "Idle", false, 0);
    Step();
    EXPECT_EQ(Trace(), "a");
    EXPECT_FALSE(Get("/Hero/Dust")->IsActiveSelf());
}

}  // namespace
}  // namespace test
