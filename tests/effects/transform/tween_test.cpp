/*
 * Runs scale, image, position and rotation tweens for a counted number of tenths of a second and
 * checks the value in mid-course, at the end and after a stop. The fixture lets one frame pass
 * first, so that the elapsed time is simply the number of tenths stepped. Curves are mostly
 * straight lines, which keeps the expected values to plain proportions. Where a curve ends short
 * of 1, the test tells apart tweens that stop on the curve's last value from those that jump to a
 * fixed end value.
 */
#include "effects/transform/custom_tweens.h"
#include "effects/transform/image_tweens.h"
#include "effects/transform/scale_animators.h"
#include "effects/transform/scale_tweens.h"
#include "support/motion_test.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// A frame has run, so a pass counts a tenth of a second from its first step on.
class TransformTweens : public MotionTest {
protected:
    TransformTweens() { StepTenths(1); }
};

TEST_F(TransformTweens, ARestartBeginsAgainAndEndsOnTheBaseScale) {
    auto& it = Make(R"({"class": "RestartableScaleTween", "BaseScale": [2, 4, 6], "Duration": 1,
        "Curve": [[0, 0, 0.5, 0.5], [1, 0.5, 0.5, 0.5]], "StartOnEnable": true})");
    StepTenths(6);
    The<RestartableScaleTween>().StartScale();
    // The restart shows the curve's first value immediately, not on the next frame.
    EXPECT_EQ(it.LocalScale(), Vector3::Zero);
    StepTenths(5);
    // The curve is a straight line up to 0.5, so halfway it gives 0.25 of the base scale; time
    // from before the restart doesn't count.
    EXPECT_THAT(it.LocalScale(), IsNear({0.5f, 1, 1.5f}));
    StepTenths(6);
    // The curve alone would end on half the base scale, so this shows that the finished tween sets
    // the full base scale itself.
    EXPECT_EQ(it.LocalScale(), (Vector3{2, 4, 6}));
}

TEST_F(TransformTweens, ARepeatMirrorsOrJumpsBackAndRealTimeRunsInAPause) {
    // After 1.2 seconds a mirrored pass is on its way back at 0.8, giving 1.8, while an unmirrored
    // one has begun again at 0.2. A duration of zero must stay at the start scale, and so must a
    // tween on scaled time, because the time scale is 0.
    const std::pair<const char*, float> cases[] = {{R"("Duration": 1)", 1.8f},
                                                   {R"("Duration": 1, "UseMirroredSampling": false)", 1.2f},
                                                   {R"("Duration": 0)", 1},
                                                   {R"("Duration": 1, "UseScaledTime": true)", 1}};
    Time::SetScale(0);
    StepTenths(1);
    for (const auto& [fields, expected] : cases) {
        // The clock field is added only where the row lacks it, so the JSON doesn't hold the same
        // key twice.
        const bool namesClock = std::string_view(fields).find("UseScaledTime") != std::string_view::npos;
        auto& it = Make(Format(R"({{"class": "RepeatableScaleTween", "TargetTransform": ".", "EndScale": [2, 2, 2],
            "Curve": LINEAR, "StartOnEnable": true, "StopOnDisable": true, {0}{1}}})",
                               fields, namesClock ? "" : R"(, "UseScaledTime": false)"));
        StepTenths(12);
        EXPECT_NEAR(it.LocalScale().x, expected, 1e-3f) << fields;
        The<RepeatableScaleTween>().SetEnabled(false);
        StepTenths(1);
        EXPECT_EQ(it.LocalScale(), Vector3::One);
    }
}

TEST_F(TransformTweens, TwoPhasesRestoreOnlyAScaleThatTheyHaveSeen) {
    auto& it =
        Make(R"({"class": "TwoPhaseScaleTween", "TargetTransform": ".", "InitialDelay": 0.2, "StartOnEnable": true,
        "InitialDuration": 0.39, "InitialCurve": LINEAR, "Duration": 1, "Curve": LINEAR, "EndScale": [2, 2, 2]})",
             R"("scale": [5, 5, 5])");
    auto& tween = The<TwoPhaseScaleTween>();
    // No frame has run since loading, so the tween has not recorded a scale yet and must leave the
    // 5 untouched instead of writing a default.
    tween.StopScaling();
    EXPECT_EQ(it.LocalScale().x, 5);

    tween.StartScaling();
    StepTenths(4);
    // After the delay of 0.2, another 0.2 of 0.39 seconds have passed on the way from 5 to 1,
    // which gives about 2.95; hence the wide tolerance.
    EXPECT_NEAR(it.LocalScale().x, 3, 0.06f);
    // Two steps finish the first phase, since 0.4 exceeds 0.39. The other thirteen put the
    // repeating phase at 1.3, mirrored to 0.7 between 1 and 2.
    StepTenths(2 + 13);
    EXPECT_NEAR(it.LocalScale().x, 1.7f, 1e-3f);
    tween.StopScaling();
    StepTenths(1);
    EXPECT_EQ(it.LocalScale().x, 5);
}

TEST_F(TransformTweens, ImageTweensKeepTheColourThatTheyStartedWith) {
    const std::string image = R"({"class": "RectTransform"}, {"class": "Image", "Color": "#FF0000"}, )";
    Make(image + R"({"class": "RestartableImageAlphaTween", "StartOnEnable": true, "Curve": [[1, 0.8]]})");
    // The tween has already taken red as its colour, so this blue has to be overwritten.
    The<Image>().SetColor(Color::Blue);
    StepTenths(4);
    EXPECT_THAT(The<Image>().Color(), IsColor({1, 0, 0, 0.8f}));

    Make(image + R"({"class": "RepeatableImageAlphaTween", "StartOnEnable": true, "StopOnDisable": true,
        "StartEndAlphaValue": [0.2, 0.7], "Duration": 1, "Curve": LINEAR})");
    StepTenths(14);
    // 1.4 mirrors to 0.6, and 0.2 + 0.6 * 0.5 = 0.5.
    EXPECT_THAT(The<Image>().Color(), IsColor({1, 0, 0, 0.5f}));
    The<ImageTween>().SetEnabled(false);
    StepTenths(1);
    EXPECT_THAT(The<Image>().Color(), IsColor({1, 0, 0, 0.2f}));

    Make(image + R"({"class": "RestartableImageColorTween", "StartOnEnable": true, "Duration": 0})");
    EXPECT_EQ(The<Image>().Color(), Color::Black);
}

TEST_F(TransformTweens, TheCurvesSignChoosesSquashOrStretch) {
    auto& it = Make(R"({"class": "SquashStretch", "ScaleTransform": ".", "SquashScale_1": [2, 0.5, 2],
        "StretchScale_m1": [0.5, 3, 0.5], "ScaleCurveOnMovement": [[0, 1], [1, -0.5]], "PositionCurveOnMovement": LINEAR})");
    auto& hop = The<SquashStretch>();
    hop.MoveProgress(0);
    EXPECT_THAT(it.LocalScale(), IsNear({2, 0.5f, 2}));
    hop.MoveProgress(1);
    // The curve ends at -0.5, so the scale goes half the way from 1 to the stretch scale: x is 1 -
    // 0.25 and y is 1 + 1.
    EXPECT_THAT(it.LocalScale(), IsNear({0.75f, 2, 0.75f}));
    EXPECT_EQ(it.LocalPosition(), Vector3::Up);
    hop.Stop();
    StepTenths(1);
    EXPECT_EQ(it.LocalScale(), Vector3::One);
    EXPECT_EQ(it.LocalPosition(), Vector3::Zero);
}

TEST_F(TransformTweens, AMoveEndsWhereItsCurveDoesAndAScaleOnItsEndValue) {
    auto& it = Make(R"(
        {"class": "CustomPositionTween", "UseEndStartDeltaAsOffset": true, "StartPosition": [1, 0, 0],
         "EndPosition": [1, 2, 0], "Curve": [[0, 0], [1, 0.9]]},
        {"class": "CustomScaleTween", "StartScale": [2, 2, 2], "EndScale": [3, 3, 3], "ShouldReverse": true,
         "Curve": [[0, 0], [1, 0.9]]})",
                    R"("position": [5, 0, 0])");
    // The message reaches both tweens on the object. The reversed scale tween shows its end scale
    // at once.
    it.SendMessage("Tween");
    EXPECT_EQ(it.LocalScale().x, 3);
    StepTenths(7);
    // The move adds 0.9 of the difference (0, 2, 0) to the object's own place, whereas the scale
    // lands exactly on 2 despite the same curve.
    EXPECT_THAT(it.Position(), IsNear({5, 1.8f, 0}));
    EXPECT_EQ(it.LocalScale().x, 2);
}

TEST_F(TransformTweens, AnglesGoTheLongWayAndOneStopEndsOverlappingPasses) {
    // Blending Euler angles goes through 175 on the way to 350; blending rotations takes the short
    // way of -10 degrees and stands at -5, that is 355.
    for (const auto& [usesAngles, expected] : {std::pair{"true", 175.0f}, {"false", 355.0f}}) {
        auto& it = Make(Format(R"({{"class": "CustomRotationTween", "EndRotationEuler": [0, 350, 0], "Duration": 1,
            "Curve": LINEAR, "UseRotationEuler": {0}}})",
                               usesAngles));
        The<CustomRotationTween>().Tween();
        // The second call overlaps the first. If the stop ended just one of them, the other would
        // reach 350 in the remaining steps.
        The<CustomRotationTween>().Tween();
        StepTenths(5);
        The<CustomRotationTween>().StopTween();
        StepTenths(9);
        EXPECT_THAT(it.Rotation(), IsTurned({0, expected, 0}, 0.1f));
    }
}

TEST_F(TransformTweens, ASlideKeepsItsDirectionAndPausesAtEachEnd) {
    auto& it = Make(R"({"class": "TweenAxisPositionDelayed", "Axis": [0, 0, 1], "UseLocalDirection": true,
        "Curve": LINEAR, "DurationForward": 2, "ResetOnDisable": true})",
                    R"("rotation": [0, 90, 0])");
    // The local z axis pointed along world x when the tween was set up; turning the object back
    // must not change that direction.
    it.SetEuler({});
    // The times add up: 2 seconds out to 5, a pause of 1, back within 1, and another pause of 1.
    // At 3.3 seconds the way back is 0.3 done, giving 3.5, and at 5.4 the next way out has covered
    // 0.4 of 2 seconds, giving 1.
    for (const auto& [tenths, x] : {std::pair{10, 2.5f}, {15, 5.0f}, {8, 3.5f}, {12, 0.0f}, {9, 1.0f}}) {
        StepTenths(tenths);
        EXPECT_THAT(it.Position(), IsNear({x, 0, 0}, 0.01f));
    }
    The<TweenAxisPositionDelayed>().SetEnabled(false);
    StepTenths(1);
    EXPECT_EQ(it.Position(), Vector3::Zero);
}

}  // namespace
}  // namespace test
