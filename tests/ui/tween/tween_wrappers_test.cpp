/*
 * Drives tween animations through their wrappers and checks position, state and events at chosen
 * moments. Most tests use the same linear slide of 100 units in one second, so the x position
 * reads directly as progress: 50 is half a second. State is compared as a pair of location and
 * playback. The later tests add the shared input blocker, which a blocking play or an unstoppable
 * button switches on for its run and has to release however that run ends.
 */
#include "engine/canvas/image.h"
#include "support/canvas_test.h"
#include "ui/tween/ui_block_manager.h"
#include "ui/tween/vtc_tween_standalone_controllers.h"
#include "ui/tween/vtc_tween_triggers.h"

namespace test {
namespace {

using namespace vantric;
using engine::TweenAnimation;
using Location = VtcTweenStateLocation;
using Playback = VtcTweenStatePlayback;

/// A slide of 100 units to the right in a second, without easing.
constexpr std::string_view Slide =
    R"({"class": "TweenAnimation", "Kind": "AnchoredMove", "EndValue": [100, 0, 0], "Ease": "Linear"})";

/// A canvas of elements that slide, each driven by a wrapper.
class TweenWrappers : public CanvasTest {
protected:
    /// An element with a slide and a wrapper of it.
    engine::Ref<VtcTweenControllerTween> AddWrapped(std::string_view name, std::string_view more = {}) {
        // Slide goes in as an argument, so its single braces are not read as placeholders. The "."
        // points the wrapper at the animation on its own object. Whatever is passed as `more` has
        // to begin with a comma, because it follows the last component directly.
        const std::string components = engine::Format(
            R"({{"class": "Image"}}, {0}, {{"class": "VtcTweenControllerTween", "MyTweenAnimation": "."}}{1})", Slide,
            more);
        return AddElement(name, "", components)->GetComponent<VtcTweenControllerTween>();
    }

    static float X(std::string_view path) { return Get<engine::RectTransform>(path)->AnchoredPosition().x; }

    // A template lets the single, sequence and older wrappers share this, as each offers the same
    // two queries.
    template <class Wrapper>
    static std::pair<Location, Playback> StateOf(const Wrapper& wrapper) {
        return {wrapper.LocationState(), wrapper.PlaybackState()};
    }

    static bool IsBlocked() { return UIBlockManager::Instance()->IsActive(); }
};

// Nothing moves until a play is asked for. A second PlayForward in mid-run goes back to 0 instead
// of continuing from 50, and that restart does not count as a completion.
TEST_F(TweenWrappers, PlayingForwardRestartsAndCompletesOnce) {
    const auto wrapper = AddWrapped("Panel");
    int completions = 0;
    wrapper->SetOnComplete({wrapper, [&] { ++completions; }});
    StepSeconds(0.5f);
    EXPECT_EQ(X("/UI/Panel"), 0);

    wrapper->PlayForward();
    StepSeconds(0.5f);
    EXPECT_NEAR(X("/UI/Panel"), 50, 1);
    wrapper->PlayForward();
    EXPECT_EQ(X("/UI/Panel"), 0);
    EXPECT_EQ(StateOf(*wrapper), std::pair(Location::Between, Playback::Playing));
    StepSeconds(1.1f);
    EXPECT_EQ(X("/UI/Panel"), 100);
    EXPECT_EQ(StateOf(*wrapper), std::pair(Location::End, Playback::NotPlaying));
    wrapper->PlayForward();
    StepSeconds(1.1f);
    // The second full run adds nothing: the callback is used up by the first completion and would
    // have to be set again.
    EXPECT_EQ(completions, 1);
}

// Playing backward from the start first puts the slide at its end, and that jump calls the
// completion callback at once, before any frame passes. The run then goes from 100 through 50 to 0
// and ends at Start.
TEST_F(TweenWrappers, PlayingBackwardJumpsToTheEndFirst) {
    const auto wrapper = AddWrapped("Panel");
    int completions = 0;
    wrapper->SetOnComplete({wrapper, [&] { ++completions; }});
    wrapper->PlayBackward();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(X("/UI/Panel"), 100);
    EXPECT_FALSE(wrapper->IsForward());
    StepSeconds(0.5f);
    EXPECT_NEAR(X("/UI/Panel"), 50, 1);
    StepSeconds(0.6f);
    EXPECT_EQ(X("/UI/Panel"), 0);
    EXPECT_EQ(StateOf(*wrapper), std::pair(Location::Start, Playback::NotPlaying));
}

TEST_F(TweenWrappers, RefusedOperationsSayWhyAndChangeNothing) {
    const auto wrapper = AddWrapped("Panel");
    // Nothing is playing yet, so both calls are refused with a message. Resume is refused later
    // for the opposite reason: the run is playing and not paused.
    wrapper->Pause();
    wrapper->ReverseDirection();
    wrapper->PlayForward();
    wrapper->Resume();
    EXPECT_EQ(Logged("Cannot pause non-playing"), 1);
    EXPECT_EQ(Logged("Cannot reverse non-playing"), 1);
    EXPECT_EQ(Logged("Cannot resume non-paused"), 1);
    EXPECT_EQ(StateOf(*wrapper), std::pair(Location::Between, Playback::Playing));
    EXPECT_TRUE(wrapper->IsForward());
}

// The same call plays forward from the start, turns a paused run round where it stands, and plays
// backward from the end.
TEST_F(TweenWrappers, ReversingAPausedRunGoesBackFromWhereItStands) {
    const auto wrapper = AddWrapped("Panel");
    wrapper->ReverseAnyStateAndPlay();
    StepSeconds(0.5f);
    wrapper->Pause();
    StepSeconds(0.5f);
    // Another half second has passed since the pause, so 50 shows that the slide held still. Going
    // back for 0.25 s then takes it to 25.
    EXPECT_NEAR(X("/UI/Panel"), 50, 1);
    wrapper->ReverseAnyStateAndPlay();
    EXPECT_EQ(StateOf(*wrapper), std::pair(Location::Between, Playback::Playing));
    StepSeconds(0.25f);
    EXPECT_NEAR(X("/UI/Panel"), 25, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(StateOf(*wrapper), std::pair(Location::Start, Playback::NotPlaying));

    wrapper->SetToEnd();
    EXPECT_EQ(StateOf(*wrapper), std::pair(Location::End, Playback::NotPlaying));
    wrapper->ReverseAnyStateAndPlay();
    EXPECT_FALSE(wrapper->IsForward());
    // Jumping to the start in the middle of a backward run also stops it, so the state is
    // NotPlaying.
    wrapper->SetToStart();
    EXPECT_EQ(X("/UI/Panel"), 0);
    EXPECT_EQ(StateOf(*wrapper), std::pair(Location::Start, Playback::NotPlaying));
}

TEST_F(TweenWrappers, ASequenceLastsAsLongAsItsLongestPartOrTheirSum) {
    // The parts last 0.5, 1 and 1.5 s, the middle one by default. Joined they run together and
    // take the longest, 1.5 s; appended they take the sum, 3 s.
    for (const auto& [type, seconds] : {std::pair{"Join", 1.5f}, std::pair{"Append", 3.0f}}) {
        const auto panel = AddElement(type, "",
                                      engine::Format(R"({{"class": "Image"}},
            {{"class": "TweenAnimation", "Kind": "Fade", "EndValue": [0, 0, 0], "Duration": 0.5}},
            {{"class": "TweenAnimation", "Kind": "AnchoredMove", "EndValue": [10, 0, 0]}},
            {{"class": "TweenAnimation", "Kind": "Scale", "EndValue": [2, 2, 2], "Duration": 1.5}},
            {{"class": "VtcTweenControllerSequence", "SequenceType": "{0}", "PrepareLocation": "BeforeFirstFrame"}})",
                                                     type));
        const auto sequence = panel->GetComponent<VtcTweenControllerSequence>();
        // The sequence is set to prepare itself before the first frame, so its list has to be
        // filled before the step below.
        sequence->MyTweenAnimationList = panel->GetComponents<TweenAnimation>();
        Step();
        sequence->PlayForward();
        // The two checks lie 0.1 s before and after the expected end, which leaves room for frame
        // lengths.
        StepSeconds(seconds - 0.1f);
        EXPECT_EQ(sequence->PlaybackState(), Playback::Playing) << type;
        StepSeconds(0.2f);
        EXPECT_EQ(StateOf(*sequence), std::pair(Location::End, Playback::NotPlaying)) << type;
        EXPECT_THAT(panel->LocalScale(), IsNear({2, 2, 2}));
        EXPECT_EQ(panel->GetComponent<engine::Image>()->Alpha(), 0);
    }
}

// The preprocessor replaces the slide's own end of 100 with the canvas width, so the sheet stops
// at 540. SetToEnd is enough to bring this about; no play is needed.
TEST_F(TweenWrappers, ASlideCanBeMadeOneCanvasWide) {
    Load(engine::Format(R"({{"name": "Stage", "components": [{{"class": "RectTransform"}}, {{"class": "Canvas"}}],
        "children": [{{"name": "Sheet", "components": [{{"class": "RectTransform"}}, {{"class": "Image"}}, {0},
          {{"class": "VtcTweenPreprocessorCanvasSize", "TargetTweenAnimation": "."}},
          {{"class": "VtcTweenControllerTween", "MyTweenAnimation": ".", "PreprocessorList": ["."]}}]}}]}})",
                        Slide));
    Get<VtcTweenControllerTween>("/Stage/Sheet")->SetToEnd();
    EXPECT_EQ(X("/Stage/Sheet"), 540);
}

// Setting the same value again raises no event, and calls are not counted: one false undoes two
// trues. While the blocker is on, Click throws because the button behind it can't be reached.
TEST_F(TweenWrappers, TheBlockerIsOneSwitch) {
    const auto blocker = UIBlockManager::Instance();
    EXPECT_EQ(blocker->GetSceneObject().Name(), "UIBlockManager(Clone)");
    Heard changes(blocker->OnActiveChanged);
    AddElement("Behind", "", R"({"class": "Image"}, {"class": "Button"})");
    blocker->SetIsActive(true);
    blocker->SetIsActive(true);
    EXPECT_THROW(Click("/UI/Behind"), engine::Error);
    blocker->SetIsActive(false);
    Click("/UI/Behind");
    EXPECT_THAT(changes.Values(), ElementsAre(true, false));
}

// Input is blocked as soon as Execute returns, still blocked at 0.9 s of the one-second slide, and
// free again at 1.1 s, when OnComplete has been raised once.
TEST_F(TweenWrappers, ABlockingPlayHoldsInputUntilItCompletes) {
    AddWrapped("Panel", R"(, {"class": "VtcTweenBlockController"})");
    const auto trigger = Get<VtcTweenBlockController>("/UI/Panel");
    Heard done(trigger->OnComplete);
    trigger->Execute();
    EXPECT_TRUE(IsBlocked());
    StepSeconds(0.9f);
    EXPECT_TRUE(IsBlocked());
    StepSeconds(0.2f);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(done.Count(), 1);
}

// By default a second press during the run cancels it: the slide is back at 0 at once, and the
// processing flag is cleared. That press does not count as a new start, and the cancelled run
// reports no completion even after 1.5 s more.
TEST_F(TweenWrappers, AStoppableButtonRewindsOnASecondPressAndNeverBlocks) {
    AddWrapped("Button", R"(, {"class": "VtcTweenButtonDown", "VtcTweenController": "."})");
    const auto button = Get<VtcTweenButtonDown>("/UI/Button");
    Heard started(button->OnPointerDownEventStarted);
    Heard completed(button->OnPointerDownEventCompleted);
    Click("/UI/Button");
    EXPECT_FALSE(IsBlocked());
    StepSeconds(0.3f);
    Click("/UI/Button");
    EXPECT_EQ(X("/UI/Button"), 0);
    EXPECT_FALSE(button->IsInProcessing());
    StepSeconds(1.5f);
    EXPECT_EQ(started.Count(), 1);
    EXPECT_EQ(completed.Count(), 0);
}

TEST_F(TweenWrappers, AnUnstoppableButtonBlocksForItsRunAndGivesTheBlockBackIfCutOff) {
    AddWrapped("Button", R"(, {"class": "VtcTweenButtonDown", "VtcTweenController": ".",
        "IsStoppableOnClickWhileProcessing": false})");
    const auto button = Get<VtcTweenButtonDown>("/UI/Button");
    Heard completed(button->OnPointerDownEventCompleted);
    Click("/UI/Button");
    EXPECT_TRUE(IsBlocked());
    // A press that gets past the blocker changes nothing either.
    static_cast<engine::PressHandler&>(*button).WhenPointerDown({});
    EXPECT_TRUE(button->IsInProcessing());
    StepSeconds(1.1f);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(completed.Count(), 1);

    Click("/UI/Button");
    StepSeconds(0.3f);
    // Deactivating the button in mid-run has to release the block, or input would stay locked with
    // nothing left to unlock it.
    button->GetSceneObject().SetActive(false);
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(button->IsInProcessing());

    button->GetSceneObject().SetActive(true);
    const auto doomed = AddWrapped("Doomed");
    // The second element is moved aside so that it does not lie over the button when the click
    // comes.
    engine::RectTransformOf(*doomed).SetAnchoredPosition({0, 300});
    button->VtcTweenController = doomed;
    Click("/UI/Button");
    // Destroy takes effect later, so frames are stepped before the check. Losing the tween in
    // mid-run releases the block but is no completion: the count stays at 1 from the first run.
    engine::Destroy(doomed->GetSceneObject());
    Step(2);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(completed.Count(), 1);
}

TEST_F(TweenWrappers, TheOlderWrapperListensBesideTheAnimationsOwnListeners) {
    AddElement("Panel", "",
               engine::Format(R"({{"class": "Image"}}, {0}, {{"class": "VtcTweenController",
        "MyTweenAnimation": "."}})",
                              Slide));
    const auto wrapper = Get<VtcTweenController>("/UI/Panel");
    const auto animation = Get<TweenAnimation>("/UI/Panel");
    Heard own(animation->OnComplete);
    // This wrapper is prepared explicitly before it plays. Its own listening leaves the
    // animation's OnComplete in place, so the outside listener still hears the end once.
    wrapper->PrepareTween();
    wrapper->PlayForward();
    StepSeconds(1.1f);
    EXPECT_EQ(own.Count(), 1);
    EXPECT_EQ(StateOf(*wrapper), std::pair(Location::End, Playback::NotPlaying));

    // Without an animation the wrapper logs a message that names its object, and adding it does
    // not throw.
    Add<VtcTweenController>();
    EXPECT_EQ(Logged("No MyTweenAnimation assigned on this object \"VtcTweenController\""), 1);
}

}  // namespace
}  // namespace test
