/*
 * Checks the visible side of the race: a camera rig that zooms and turns, a model that swells with
 * fat, and a tutorial hand that swings while time stands still. Each test builds a small scene
 * from JSON, sets a target value and steps the clock, then compares the eased value with what the
 * elapsed time allows. Rig must be called after the scene is loaded, since it looks the camera up
 * by path.
 */
#include "core/services/input_manager_joystick.h"
#include "modes/paunchrally/paunchrally_camera_controller.h"
#include "modes/paunchrally/paunchrally_character_view_controller.h"
#include "modes/paunchrally/paunchrally_tutorial_hand.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

using Looks = SceneTest;

Ref<PaunchRallyCameraController> Rig() {
    const auto rig = SceneTest::Get<PaunchRallyCameraController>("/Rig");
    // Setup puts the wanted zoom back to 0 but leaves the current zoom, which then has to ease
    // there.
    rig->Setup();
    return rig;
}

TEST_F(Looks, TheCameraEasesItsZoomAndGoesBeyondTheFarEnd) {
    Load(R"({"name": "Rig", "components": [{"class": "PaunchRallyCameraController", "CameraFollowRoot": ".",
             "CameraZoomTransform": "./Zoom", "CameraZoomMin": [0, 5, -5], "CameraZoomMax": [0, 9, -9]}],
             "children": [{"name": "Zoom"}]})");
    const auto rig = Rig();
    rig->SetZoomFactor(0.5f);
    StepSeconds(0.25f);
    // The zoom moves by about one unit a second, so a quarter of a second covers half the way to
    // 0.5. After that it stops on the target exactly, without overshooting.
    EXPECT_NEAR(rig->CurrentZoom(), 0.25f, 0.02f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(rig->CurrentZoom(), 0.5f);
    rig->SetZoomFactor(2);
    StepSeconds(2);
    // The factor is not clamped at 1: from (5, −5) to (9, −9) is a step of (4, −4), and twice that
    // gives (13, −13).
    EXPECT_THAT(Get<Transform>("/Rig/Zoom")->LocalPosition(), IsNear({0, 13, -13}));

    // A new level starts from the last zoom and eases back.
    rig->Setup();
    EXPECT_EQ(rig->ZoomFactor(), 0);
    Step();
    // One frame takes only a small part off the old zoom of 2.
    EXPECT_GT(rig->CurrentZoom(), 1.9f);
}

TEST_F(Looks, TheCameraTurnsAfterItsTargetAtItsTopSpeed) {
    Load(R"({"name": "Rig", "components": [{"class": "PaunchRallyCameraController", "CameraFollowRoot": ".",
             "CameraZoomTransform": "./Zoom", "Target": "/Target"}], "children": [{"name": "Zoom"}]},
            {"name": "Target", "position": [4, 0, 2], "rotation": [0, 90, 0]})");
    const auto rig = Rig();
    StepSeconds(0.125f);
    // Half of the quarter turn takes 0.125 s, which makes 360 degrees a second. The position has
    // no such limit here and already matches the target.
    EXPECT_NEAR(Angle(rig->GetTransform().Forward(), Vector3::Forward), 45, 4);
    EXPECT_THAT(rig->GetTransform().Position(), IsNear({4, 0, 2}));
    // The remaining 45 degrees need another 0.125 s, so 0.14 s is just enough.
    StepSeconds(0.14f);
    EXPECT_THAT(rig->GetTransform().Forward(), IsNear(Vector3::Right));
}

TEST_F(Looks, FatSwellsTheModelTowardsAnUpperBound) {
    Load(R"({"name": "View", "components": [
        {"class": "PaunchRallyViewInflationBone", "Bones": [
            {"ScaleTransform": "./Belly", "ScaleRangeMax": [2, 2, 2]},
            {"ScaleTransform": "./Head", "ScaleRangeMax": [2, 2, 2], "IsInvertedValue": true}]},
        {"class": "PaunchRallyCharacterViewController", "InflationEffects": ["."]}],
        "children": [{"name": "Belly"}, {"name": "Head"}]})");
    const auto view = Get<PaunchRallyCharacterViewController>("/View");
    // At this speed the value arrives within one step, so the cases below show only how fat maps
    // to inflation.
    view->InflationEffect->ValueInterpolationSpeed = 1000;
    // Up to 1 the inflation equals the fat; beyond that it grows ever more slowly, and even 1000
    // gives no more than 5.
    const std::pair<float, float> cases[] = {{1, 1}, {2, 1.83f}, {5, 3.24f}, {1000, 5}};
    for (const auto& [fat, inflation] : cases) {
        view->SetFat(fat);
        Step();
        EXPECT_NEAR(view->InflationEffect->Value(), inflation, 0.01f) << fat;
    }
    view->SetFat(0);
    // The model must be back at 0 before the speed drops to 1, or the timed rise below would start
    // from the wrong value.
    Step();
    view->InflationEffect->ValueInterpolationSpeed = 1;
    view->SetFat(1);
    StepSeconds(0.5f);
    EXPECT_NEAR(view->InflationEffect->Value(), 0.5f, 0.02f);
    StepSeconds(0.6f);
    EXPECT_NEAR(view->InflationEffect->Value(), 1, 1e-4f);
    EXPECT_THAT(Get<Transform>("/View/Belly")->LocalScale(), IsNear({2, 2, 2}, 1e-3f));
    // An inverted bone takes the reciprocal: where the belly doubles, the head shrinks to 1/2.
    EXPECT_THAT(Get<Transform>("/View/Head")->LocalScale(), IsNear({0.5f, 0.5f, 0.5f}, 1e-3f));
}

TEST_F(Looks, TheHandSwingsFarThenGivesBackTimeAndTheJoystick) {
    Load(R"({"name": "UI", "components": [{"class": "RectTransform"}, {"class": "Canvas"},
             {"class": "GameplayBehaviourInputManagerJoystick", "Joystick": "./Base/Knob", "JoystickRoot": "./Base",
              "JoystickBaseTransform": "./Base"}],
             "children": [{"name": "Base", "components": [{"class": "RectTransform"}],
                           "children": [{"name": "Knob", "components": [{"class": "RectTransform"},
                                                                         {"class": "JoystickController"}]}]},
                          {"name": "Hand", "active": false, "components": [{"class": "RectTransform"},
                           {"class": "PaunchRallyTutorialHand", "TargetTransform": ".", "OffsetRadius": 10,
                            "AnimationTime": 0.8, "Loops": 2, "DoPauseTime": true}]}]})");
    const auto hand = Get<RectTransform>("/UI/Hand");
    const auto input = Get<GameplayBehaviourInputManagerJoystick>("/UI");
    // The hand is still inactive here, so input and time scale can be given unusual values before
    // showing it triggers the pause.
    input->CanUseInput = false;
    Time::SetScale(0.5f);
    hand->GetSceneObject().SetActive(true);
    EXPECT_EQ(Time::Scale(), 0);
    Step(18);
    // The hand moves although the time scale is 0, so its animation does not depend on scaled
    // time. Its swing reaches twice the OffsetRadius of 10 to the left.
    EXPECT_THAT(hand->AnchoredPosition(), IsNear2({-20, 0}, 0.5f));
    // When the loops are over, the scale is 1, not the 0.5 from before the showing, and input is
    // on although it was off.
    ASSERT_TRUE(StepUntil([] { return Time::Scale() == 1; }, 200));
    EXPECT_TRUE(input->CanUseInput);

    // A pass ends a swing above where it began; the next showing starts from the hand's own place all the same.
    EXPECT_THAT(hand->AnchoredPosition(), IsNear2({0, 10}, 0.5f));
    hand->GetSceneObject().SetActive(false);
    hand->GetSceneObject().SetActive(true);
    Step(18);
    // Had the second showing begun where the first ended, y would be near 10 here instead of 0.
    EXPECT_THAT(hand->AnchoredPosition(), IsNear2({-20, 0}, 0.5f));
}

}  // namespace
}  // namespace test
