/*
 * Checks components that move, turn or scale an object frame after frame, or that hold or copy a
 * pose. Most cases are rows of one table: a parameterised test builds the same surroundings for
 * each row, lets the stated time pass and compares the final pose. The separate tests below it
 * cover what a single end pose can't show, such as disabling and restarting, a parent that changes
 * midway, movement caused from outside, or a logged error. The expected numbers rest on the shared
 * starting pose, so changing that pose or the surroundings affects many rows at once.
 */
#include "effects/transform/rotation_by_motion.h"
#include "effects/transform/sine_oscillators.h"
#include "support/motion_test.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using namespace vantric;

/// Where components leave an object that starts at (7, 1, 0.25), pitched by 90 degrees and twice its size.
struct Story {
    // Becomes part of the test's name, so GoogleTest requires it to be unique and made of letters,
    // digits and underscores.
    const char* Name;
    // A comma-separated run of JSON objects, whose order matters where components compete. A hold
    // in the ordinary update loses to a CircleMovement listed after it, whereas a hold with
    // UseUpdate off still wins.
    const char* Components;
    // Picked so that the result is easy to work out. SineUpDown with a Period of 2.5 has done a
    // quarter of a wave after 0.1 seconds and stands at its peak, 5 above the start. Zero is used
    // where the effect is already expected from loading.
    float Seconds;
    // World position, or empty if the story makes no claim about it. For GoToScreenPoint, the mark
    // lies on the camera's axis, so x and y are the middle of the screen, and z is the depth from
    // -10 to 0.25, which is 10.25.
    std::optional<Vector3> Position;
    // Angles in degrees, compared as an orientation. TurnByWholeUnits scales x = 7 by 0.5, cuts
    // 3.5 down to 3, multiplies by -10 and so turns the initial pitch of 90 into 60.
    std::optional<Vector3> Euler;
    // Local scale. In BeamReachesTheFloor the pitch makes the beam point down from y = 1 to the
    // floor's top at -2, so z is 3 * 2 + 0.5 = 6.5; the Mist trigger in between must not stop it.
    // Without a hit, z is the plain maximum distance, with neither factor nor offset applied.
    std::optional<Vector3> Scale;
};

// GoogleTest finds this overload through the namespace of Story and would otherwise print a
// failing parameter as raw bytes.
void PrintTo(const Story& story, std::ostream* out) {
    *out << story.Name;
}

// clang-format off
const Story Stories[] = {
    {"PeriodIsAFrequency", R"({"class": "SineUpDown", "Period": 2.5})", 0.1f, {{7, 6, 0.25f}}},
    {"PhaseComesFromPlace", R"({"class": "SineUpDown", "UsePositionBasedTimeOffset": true})", 0.5f, {{7, 1, 0.25f}}},
    {"SwayAlongOwnAxis", R"({"class": "SineAxisPosition", "Axis": [0, 1, 0], "UseLocalDirection": true})", 0.25f,
     {{7, 1, 5.25f}}},
    {"RockAboutGivenAngles", R"({"class": "SineAxisRotation", "InitialAngle": 5, "InitialRotation": [0, 20, 0]})", 0.25f,
     {}, {{0, 20, 50}}},
    {"SwayAboutTheOrigin", R"({"class": "Rigidbody", "IsKinematic": true}, {"class": "SinePositionPhysics"})", 0.25f,
     {{5, 1, 0.25f}}},
    {"BobABody", R"({"class": "Rigidbody", "IsKinematic": true}, {"class": "SineUpDownPhysics", "Period": 0.25})", 1,
     {{7, 6, 0.25f}}},
    {"QuarterCircle", R"({"class": "CircleMovement"})", 1, {{7, 2, 0.25f}}},
    {"DipByCurve", R"({"class": "ChangeYByTime", "YCurve": LINEAR})", 0.3f, {{7, 0, 0.25f}}},
    {"DipEndsAtTheStart", R"({"class": "ChangeYByTime"})", 0.7f, {{7, 1, 0.25f}}},
    {"SwingFromTheMiddle", R"({"class": "RotationSineFixedUpdate"})", 0.5f, {}, {{60, 0, 0}}},
    {"GrowToTarget", R"({"class": "TargetScaleAnimation", "TargetScale": [2, 5, 2]})", 1, {}, {}, {{2, 3, 2}}},
    {"LiftByCurve", R"({"class": "Rigidbody", "IsKinematic": true},
        {"class": "ObjectMoverPhysics", "MaxY": 2, "Speed": 2, "Curve": LINEAR})", 1.5f, {{7, 1.04f, 0.25f}}},
    {"LiftTurnsAtTheTop", R"({"class": "Rigidbody", "IsKinematic": true},
        {"class": "ObjectMoverPhysics", "MaxY": 1.49, "UseCurve": false})", 1, {{7, 0.99f, 0.25f}}},
    {"LiftWithoutRange", R"({"class": "Rigidbody", "IsKinematic": true},
        {"class": "ObjectMoverPhysics", "MinY": 3, "MaxY": 3})", 0.1f, {{7, 3, 0.25f}}},

    {"SpinAboutOwnAxis", R"({"class": "ObjectRotator3D", "RotationSpeed": [-40, 0, 0],
        "UsePositionBasedTimeOffset": true})", 1, {}, {{40, 0, 0}}},
    {"SpinAboutWorldY", R"({"class": "ObjectRotatorY", "YRotationSpeed": 30, "IsRotationLocal": false})", 1,
     {}, {{90, 30, 0}}},
    {"SpinAboutGivenAxis", R"({"class": "ConstantRotationSpeed", "Axis": [0, 0, 1]})", 0.25f, {}, {{90, 0, 90}}},
    {"SpinBodyFlagIsInverted", R"({"class": "Rigidbody", "IsKinematic": true},
        {"class": "ObjectRotatorPhysics", "RotationSpeed": [0, 30, 0], "IsLocal": true})", 1, {}, {{90, 30, 0}}},
    {"TurnByWholeUnits", R"({"class": "ObjectInitialRotationByPosition", "SourcePositionScale": [0.5, 0, 0],
        "TargetRotationOffsetScale": [-10, 0, 0], "QuantizeSourceMagnitude": true})", 0, {}, {{60, 0, 0}}},
    {"TurnWithinLimits", R"({"class": "SetRandomRotation", "RandomUniform": false,
        "RotationLimitMin": [1, 2, 3], "RotationLimitMax": [1, 2, 3]})", 0, {}, {{1, 2, 3}}},
    {"SpriteFacesTarget", R"({"class": "LookRotationToTarget", "SourceTransform": ".", "TargetTransform": "/Mark"})",
     0.1f, {}, {{0, 0, 180}}},
    {"BillboardHoldsItsPitch", R"({"class": "CustomBillboardController", "_myTransform": ".",
        "_targetTransform": "/Mark"})", 0.1f, {}, {{330, 90, 0}}},
    {"BillboardFacesAsCamera", R"({"class": "RotateToTarget", "SourceTransform": "."})", 0.1f, {}, {{0, 0, 0}}},
    {"StraightenByFactor", R"({"class": "RotateToTransformByFloatFactorController", "_lastFactor": 1})", 5,
     {}, {{45, 0, 0}}},

    {"LateHoldBeatsTheFrame", R"({"class": "KeepLocalPosition", "UseUpdate": false}, {"class": "CircleMovement"})", 1,
     {{7, 1, 0.25f}}},
    {"FrameHoldLosesToLaterOnes", R"({"class": "KeepLocalPosition"}, {"class": "CircleMovement"})", 1, {{7, 2, 0.25f}}},
    {"HoldOneAxis", R"({"class": "KeepPosition", "Transform": ".", "FreezeX": false}, {"class": "CircleMovement"})", 0.5f,
     {{7.707f, 1, 0.25f}}},
    {"HoldCachedAndGivenAxes", R"({"class": "KeepLocalPositionPerAxis", "CachePositionInAwake": true, "CacheY": false,
        "FixedZ": false, "CachedPosition": [9, 9, 9]})", 0, {{7, 9, 0.25f}}},
    {"HoldRotation", R"({"class": "KeepRotation", "Transform": "."}, {"class": "ConstantRotationSpeed"})", 0.1f,
     {}, {{90, 0, 0}}},
    {"Clamp", R"({"class": "ClampLocalPositionController", "YRange": [2, 3]})", 0.1f, {{1, 2, 0.25f}}},
    {"FollowBodyOnTwoAxes", R"({"class": "TransformFollowRigidbody", "MyTransform": ".", "RBTarget": "/Mark",
        "CurrentFollowAxes": "XZ"})", 0.1f, {{9, 1, 0.25f}}},
    {"SyncRotationOnly", R"({"class": "LateUpdateSyncTransformRotateController", "Source": "/Mark", "Target": "."},
        {"class": "SyncTransformController", "Target": "."})", 0.1f, {{7, 1, 0.25f}}, {{0, 45, 0}}},
    {"GoToScreenPoint", R"({"class": "WorldToScreenPointPositionController", "SourceTransform": "/Mark",
        "TargetTransform": ".", "CurrentUpdateType": "Fixed"})", 0.1f, {{270, 480, 10.25f}}},
    {"GoBehindElement", R"({"class": "ScreenPointToWorldPlanePositionController", "RootTransform": "/Mark",
        "TargetTransform": ".", "SourceRectTransform": "/UI"})", 0.1f, {{9, 4, 0.25f}}},
    {"ScaleByZoom", R"({"class": "ScaleTransformByCameraOrthoSize", "TransformToScale": "."})", 0.1f,
     {}, {}, {{0.5f, 0.5f, 0.5f}}},
    {"BeamReachesTheFloor", R"({"class": "ScaleObjectRaycastWorld", "CastDistanceLengthScale": 2,
        "CastDistanceLengthOffset": 0.5})", 0.1f, {}, {}, {{2, 2, 6.5f}}},
    {"BeamWithoutHit", R"({"class": "ScaleObjectRaycastWorld", "CastDistanceLengthScale": 2, "MaxCastDistance": 2.5})",
     0.1f, {}, {}, {{2, 2, 2.5f}}},
};
// clang-format on

class RecurringMotion : public MotionTest {};
// Joins the motion fixture with GoogleTest's parameter interface, which TEST_P needs for GetParam.
class MotionStory : public MotionTest, public testing::WithParamInterface<Story> {};

TEST_P(MotionStory, EndsInItsPose) {
    // Several stories depend on these places: the camera shares x and y with the mark, the mark's
    // yaw of 45 is what rotation copies pick up, and Mist and Floor lie straight below the object.
    constexpr std::string_view Surroundings = R"(
        {"name": "Camera", "position": [9, 4, -10], "components": [{"class": "Camera"}, {"class": "CameraManager"}]},
        {"name": "UI", "components": [{"class": "RectTransform"}, {"class": "Canvas"}]},
        {"name": "Mark", "position": [9, 4, 0.25], "rotation": [0, 45, 0],
         "components": [{"class": "Rigidbody", "IsKinematic": true}]},
        {"name": "Mist", "position": [7, -0.5, 0], "components": [{"class": "BoxCollider", "IsTrigger": true}]},
        {"name": "Floor", "position": [7, -2.5, 0], "components": [{"class": "BoxCollider"}]})";
    const Story& story = GetParam();
    // The pitch of 90 degrees separates local from world axes: local Y points along world Z, so a
    // sway along the object's own Y shows up in z. The scale of 2 likewise reveals components that
    // overwrite scale.
    auto& it =
        Make(story.Components, R"("position": [7, 1, 0.25], "rotation": [90, 0, 0], "scale": [2, 2, 2])", Surroundings);
    StepSeconds(story.Seconds);
    // A missing expectation falls back to the actual value and passes, so a story tests only the
    // parts it names. A side effect on another part goes unnoticed unless the row states that part
    // too.
    EXPECT_THAT(it.Position(), IsNear(story.Position.value_or(it.Position()), 0.01f));
    EXPECT_THAT(it.Rotation(), IsTurned(story.Euler.value_or(it.Euler()), 0.1f));
    EXPECT_THAT(it.LocalScale(), IsNear(story.Scale.value_or(it.LocalScale())));
}

INSTANTIATE_TEST_SUITE_P(All, MotionStory, testing::ValuesIn(Stories),
                         [](const auto& info) { return info.param.Name; });

TEST_F(RecurringMotion, ABobCanKeepItsFirstCentreAndStartItsOwnClock) {
    auto& it = Make(R"({"class": "SineUpDown", "CachePositionOnlyOnce": true, "UseLocalTimeAccumulation": true})");
    StepTenths(3);
    // The object must be back at its first centre at once, without a frame in between.
    The<SineUpDown>().ResetAndDisable();
    EXPECT_EQ(it.Position(), Vector3::Zero);
    it.SetPosition({9, 9, 9});
    The<SineUpDown>().SetEnabled(true);
    StepSeconds(0.25f);
    // The centre is still the origin, not the (9, 9, 9) set while disabled. The restarted clock
    // reads 0.25, a quarter of a wave, hence the peak of 5; a clock that kept the earlier 0.3
    // seconds would read 0.55 and give about -1.5.
    EXPECT_THAT(it.Position(), IsNear({0, 5, 0}));
}

TEST_F(RecurringMotion, AWorldScaleSurvivesAFlattenedParent) {
    auto& parent =
        Make("", R"("scale": [2, 4, 2], "children": [{"name": "Child", "components": [{"class": "KeepLossyScale"}]}])");
    Step();
    EXPECT_THAT(parent.Child(0).LossyScale(), IsNear(Vector3::One));
    parent.SetLocalScale({5, 0, 5});
    Step();
    // x and z become 1 / 5. For y no local scale can make up for a parent scale of 0, so the last
    // usable value, 1 / 4 from the first step, has to stay.
    EXPECT_THAT(parent.Child(0).LocalScale(), IsNear({0.2f, 0.25f, 0.2f}));
}

TEST_F(RecurringMotion, TravelTurnsWheelsBallsAndHeadings) {
    // The roll of 2 radians over one unit is that of a ball with radius 0.5, negative about z for
    // a move to the right. The smoothed heading gets a tenth of the instant one's 67.5 degrees in
    // this step, and an ignore delay of 1 second suppresses the turn altogether.
    const std::pair<const char*, Vector3> cases[] = {
        {R"({"class": "RotateByDistance", "MyTransform": ".", "DistanceFactor": [-0.5, 0, 0]})", {-45, 0, 0}},
        {R"({"class": "RotateByDistanceInDirection", "MyTransform": "."})", {0, 0, -2 * RadiansToDegrees}},
        {R"({"class": "RotationByDeltaPositionController"})", {0, 67.5f, 0}},
        {R"({"class": "RotationByDeltaPositionController", "_useInstantRotation": false, "_ignoreDelay": 0.05})",
         {0, 6.75f, 0}},
        {R"({"class": "RotationByDeltaPositionController", "_useInstantRotation": false, "_ignoreDelay": 1})", {}}};
    for (const auto& [component, expected] : cases) {
        auto& it = Make(component);
        StepTenths(1);
        // The jump comes after a first step, so the component has had a frame at the old place
        // against which to measure the travel.
        it.SetPosition(Vector3::Right);
        StepTenths(1);
        EXPECT_THAT(it.Rotation(), IsTurned(expected, 0.1f)) << component;
    }
}

TEST_F(RecurringMotion, FlatBodiesSpinPastAFullTurn) {
    for (const auto* spinner : {R"({"class": "ObjectRotatorPhysics2D", "RotationSpeed": 400})",
                                R"({"class": "ObjectRotator2DPhysics", "RB": ".", "RotationSpeedZ": 400})"}) {
        auto& it = Make(std::string(R"({"class": "Rigidbody2D"}, )") + spinner);
        StepSeconds(1);
        // 400 degrees in one second leave the same orientation as 40, so the expected angle is
        // what remains after one full turn.
        EXPECT_THAT(it.Rotation(), IsTurned({0, 0, 40}, 0.1f));
    }
}

TEST_F(RecurringMotion, AnEmptyListOfRotationsIsAnError) {
    // The effect runs while the object is being enabled, so the message is expected without
    // stepping a frame.
    Make(R"({"class": "SetRandomRotationFromEulerListEffect", "Transform": ".", "ExecuteOnEnable": true})");
    EXPECT_EQ(Logged("RotationList is empty."), 1);
}

}  // namespace
}  // namespace test
