/*
 * Feeds presses, drags, lifts and keys to the input managers and checks the events and movements
 * that come out. Drag presses at each point and steps one frame, so a path of points is also a
 * timeline, and the touch stays down until Lift. Play loads a level with a drag manager and a
 * camera, and the scene text a test passes in can refer to that manager as /Input. The manager
 * ignores input until the first touch has ended, so tests either spend a touch on that or call
 * PreventWaitingForUp.
 */
#include "core/services/draggable_object_controller.h"
#include "core/services/draggable_object_position_2_axis.h"
#include "core/services/horizontal_position_input.h"
#include "core/services/input_manager_double_axis_aim.h"
#include "core/services/input_manager_joystick.h"
#include "core/services/input_triggers.h"
#include "core/services/proxy_movable_mouse_input_controller.h"
#include "core/services/swipe_gesture_recognizer.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace vantric;
using engine::InputFeed;
using engine::Vector2;
using engine::Vector3;
using DragInput = GameplayBehaviourInputManagerDraggable;

// The centre of the test screen of 540 by 960 pixels.
constexpr Vector2 Middle{270, 480};
/// Screen pixels in one world unit, for the test camera.
constexpr float PixelsPerUnit = 96;

/// Adds up what it is moved by.
class MovedSum : public engine::Component, public IProxyMovable {
public:
    Vector2 Moved;

    void MoveBy(Vector2 v) override { Moved += v; }

    ENGINE_CLASS(MovedSum, engine::Component)
};
ENGINE_DESCRIBE(MovedSum)

/// The game's flow, with a pointer that presses, drags and lifts a frame at a time.
class GameInput : public GameTest {
protected:
    /// Presses at the first point and moves through the others, one a frame.
    void Drag(std::initializer_list<Vector2> path) {
        // Pressing again while the touch is down moves it. Each point needs its own step, or the
        // game would see only the last one.
        for (const Vector2 point : path) {
            Press(point);
            Step();
        }
    }

    void Lift() {
        Release();
        Step();
    }

    /// Starts a level with a drag input manager, which is then waiting for its first touch to end.
    DragInput& Play(std::string_view others = R"({"name": "Nothing"})") {
        // The camera is orthographic, so a distance in pixels is the same world distance at any
        // depth.
        LoadGame(engine::Format(
            "{0}, {1}", R"({"name": "Input", "components": [{"class": "GameplayBehaviourInputManagerDraggable"}]},
            {"position": [0, 0, -10], "components": [{"class": "Camera", "Orthographic": true}, {"class": "CameraManager"}]})",
            others));
        StartLevel();
        Step(2);
        return *Get<DragInput>("/Input");
    }
};

TEST_F(GameInput, TheFirstTouchAfterTheMenuIsSwallowedAndAPauseHearsNothing) {
    DragInput& input = Play();
    Heard steps(input.OnDragChangedDeltaFromLastMove);
    Heard released(input.OnDragReleased);
    // This touch ends the waiting and must leave no event behind.
    Drag({{5, 5}, {9, 9}});
    Lift();
    Drag({{100, 200}, {130, 260}, {130, 260}, {140, 260}});
    // The press itself gives no step, and a finger that rests gives a zero one. The steps add up
    // to the dragged vector: 30 + 0 + 10 = 40 and 60 + 0 + 0 = 60.
    EXPECT_THAT(steps.Values(), ElementsAre(Vector3{30, 60, 0}, Vector3{}, Vector3{10, 0, 0}));
    EXPECT_EQ(input.DraggedVector(), (Vector3{40, 60, 0}));
    PauseGame();
    // The finger is lifted during the pause, so the release is not reported.
    Lift();
    EXPECT_EQ(released.Count(), 0);
}

TEST_F(GameInput, ADragEndsOnceOnTheInterfaceAndStaysEnded) {
    DragInput& input = Play(R"({"components": [{"class": "RectTransform"}, {"class": "Canvas"}],
        "children": [{"components": [{"class": "RectTransform"}, {"class": "Image"}]}]})");
    input.PreventWaitingForUp();
    Heard pressed(input.OnDragPressed);
    Heard moved(input.OnDragChangedNewPosition);
    Heard released(input.OnDragReleased);
    // The middle of the screen is covered by the image, so a touch that begins there is never
    // reported as pressed.
    Drag({Middle});
    Lift();
    EXPECT_EQ(pressed.Count(), 0);

    input.EndTouchOnPointerOverObjects = true;
    // The second point is the only move. The third lies on the interface and ends the drag;
    // leaving the interface at the last point does not revive it, and lifting does not release it
    // a second time.
    Drag({{10, 10}, {20, 20}, Middle, Middle, {30, 30}});
    Lift();
    EXPECT_EQ(moved.Count(), 1);
    EXPECT_EQ(released.Count(), 1);
}

TEST_F(GameInput, TheJoystickAppearsUnderTheFingerAndNegatesX) {
    Play(R"({"name": "UI", "components": [{"class": "RectTransform"}, {"class": "Canvas"},
        {"class": "GameplayBehaviourInputManagerJoystick", "ShouldWaitForUpSetup": false, "Joystick": "./Base/Knob",
         "JoystickRoot": "./Base", "JoystickBaseTransform": "./Base"}],
        "children": [{"name": "Base", "components": [{"class": "RectTransform"}],
            "children": [{"name": "Knob", "components": [{"class": "RectTransform"}, {"class": "JoystickController"}]}]}]})");
    Heard deltas(Get<GameplayBehaviourInputManagerJoystick>("/UI")->OnJoystickDeltaChanged);
    Drag({{100, 100}, {100, 140.7f}, {250, 100}});
    // The base appears at the first touch, at 100, 100. The finger goes 150 pixels to the right,
    // but the knob stops after 100, its full reach.
    EXPECT_THAT(Get<engine::Transform>("/UI/Base/Knob")->Position(), IsNear({200, 100, 0}));
    Lift();
    // Full reach to the right is reported as -1 in x, while upward stays positive in y. Lifting
    // sends a final zero, so that listeners do not keep the last direction.
    EXPECT_THAT(deltas.Values(), ElementsAre(IsNear2({0, 0.4f}), IsNear2({-1, 0}), IsNear2({})));
    EXPECT_FALSE(Get("/UI/Base")->IsActiveSelf());
}

TEST_F(GameInput, TwoTapsAimAndTheGaugesFade) {
    Play(R"({"name": "UI", "components": [{"class": "RectTransform"}, {"class": "Canvas"}, {"class": "CanvasGroup"},
        {"class": "InputManagerDoubleAxisAim", "AimingCanvas": ".", "CanvasGroup": ".", "CenterTransform": ".",
         "SliderHorizontal": "./H", "SliderVertical": "./V", "HorizontalHandleTransform": "./H/Handle",
         "VerticalHandleTransform": "./V", "TargetTransform": "./Cross"}],
        "children": [{"name": "H", "components": [{"class": "RectTransform"}, {"class": "Slider", "HandleRect": "./Handle"}],
                      "children": [{"name": "Handle", "components": [{"class": "RectTransform"}]}]},
                     {"name": "V", "components": [{"class": "RectTransform"}, {"class": "Slider"}]},
                     {"name": "Cross", "components": [{"class": "RectTransform"}]}]})");
    const auto aim = Get<InputManagerDoubleAxisAim>("/UI");
    Heard aimed(aim->OnAimComplete);
    // These frames let a gauge travel before the first tap, so the aim ends about 50 pixels beside
    // the centre at 270.
    Step(14);
    // Two taps complete the aim. The third falls after that and must neither aim nor fire again.
    for (int tap = 0; tap < 3; ++tap) {
        Drag({Middle});
        Lift();
    }
    EXPECT_THAT(aimed.Values(), ElementsAre(IsNear({320, 480, 0}, 1)));
    EXPECT_EQ(Logged("On fire ("), 1);
    // The canvas is switched off only when the gauges have faded, so the check has to wait for
    // that.
    StepSeconds(1.1f);
    EXPECT_FALSE(aim->AimingCanvas->IsEnabled());
}

TEST_F(GameInput, ADragPassesASpentObjectAndMovesTheOneBehindWithinItsLimits) {
    Play(R"({"components": [{"class": "DraggableObjectController", "_inputManager": "/Input"}]},
        {"name": "Bell", "position": [0, 0, -3], "components": [{"class": "BoxCollider"}, {"class": "ClickableInteractiveObjectController"}]},
        {"name": "Block", "position": [0, 0, 2], "components": [{"class": "BoxCollider"}, {"class": "Rigidbody", "IsKinematic": true},
            {"class": "DraggableObjectPosition2AxisController", "_axis1PositionLimits": [-1, 1], "_axis2PositionLimits": [0, 5]}],
         "children": [{"name": "Rail", "components": [{"class": "LineRenderer"}, {"class": "DraggableObjectPosition2AxisView"}]}]})")
        .PreventWaitingForUp();
    // Bell stands nearer to the camera than Block, so it is the first thing a touch in the middle
    // meets.
    const auto bell = Get<ClickableInteractiveObjectController>("/Bell");
    std::string order;
    bell->OnDragStart.AddListener([&] { order += "start "; });
    bell->OnDragStop.AddListener([&] { order += "stop "; });
    bell->OnInteracted.AddListener([&] { order += "ring "; });
    Drag({Middle});
    Lift();
    // Bell has already rung, so this drag goes through to Block. It covers 260 / 96 = 2.7 units to
    // the right and 192 / 96 = 2 up.
    Drag({Middle, {530, 672}});
    Step(3);
    // Bell rings once only. The last start has no stop after it, because the second touch is still
    // down.
    EXPECT_EQ(order, "start stop stop ring start ");
    // The way to the right is cut to the limit of 1, the 2 upward lie within 0 to 5, and the depth
    // is kept.
    EXPECT_THAT(Get<engine::Transform>("/Block")->Position(), IsNear({1, 2, 2}));
    // The rail runs from the lower limits of both axes to the upper ones.
    EXPECT_THAT(Get<engine::LineRenderer>("/Block/Rail")->Positions,
                ElementsAre(Vector3{-1, 0, 0.01f}, Vector3{1, 5, 0.01f}));
}

TEST_F(GameInput, ADragPansTheCameraTheOtherWayWithinLimits) {
    Play(
        R"({"name": "Rig", "components": [{"class": "CameraDragPanController", "_cameraTransform": ".", "_panMode": "XY",
        "_cameraLimitsMin": [-5, -1, -5]},
        {"class": "TestCameraDragPanController", "_inputManager": "/Input", "_cameraDragPanController": "."}]})")
        .PreventWaitingForUp();
    // The pointer moves 1 unit right and 2 up, so the camera would go to -1, -2; the lower limit
    // stops it at -1 in y.
    Drag({Middle, Middle + Vector2{96, 192}});
    EXPECT_THAT(Get<engine::Transform>("/Rig")->Position(), IsNear({-1, -1, 0}));
}

TEST_F(GameInput, APointerDragMovesAProxyBySpeedTimesItsWayOnThePlane) {
    Play(R"({"name": "Proxy", "components": [{"class": "MovedSum"},
        {"class": "ProxyMovableMouseInputController", "IProxyMovableBehaviour": ".#MovedSum", "Speed": 2}]})");
    const auto proxy = Get<MovedSum>("/Proxy");
    // Two moves of half a unit make 1, and a speed of 2 doubles it.
    Drag({Middle, Middle + Vector2{PixelsPerUnit / 2, 0}, Middle + Vector2{PixelsPerUnit, 0}});
    Lift();
    // A new touch far from the last one must not count the gap between them as movement.
    Drag({{10, 10}});
    EXPECT_THAT(proxy->Moved, IsNear2({2, 0}));
    // The touch is still down at its first point, so only the second one moves the proxy, by one
    // unit times 2.
    Drag({{10, 10}, {10, 10 + PixelsPerUnit}});
    EXPECT_THAT(proxy->Moved, IsNear2({2, 2}));
}

TEST_F(GameInput, SwipesAreClassifiedOnceEach) {
    using enum SwipeDirection;
    using enum SwipeTrackingType;
    const auto swipes = Add<SwipeGestureRecognizer>();
    // Diagonals lie on the borders between directions, and the table settles who gets them: 45
    // degrees is Right, 135 is Up, 225 and 315 are both Down. With only two directions tracked, a
    // swipe across them still gets one: straight up counts as Left, straight right as Up.
    const std::tuple<SwipeTrackingType, Vector2, SwipeDirection> cases[] = {{FourDirections, {1, 1}, Right},
                                                                            {FourDirections, {-1, 1}, Up},
                                                                            {FourDirections, {-1, -1}, Down},
                                                                            {FourDirections, {1, -1}, Down},
                                                                            {FourDirections, {-1, 0}, Left},
                                                                            {LeftRight, {0, 1}, Left},
                                                                            {UpDown, {1, 0}, Up}};
    Heard taps(swipes->OnTapCompleted);
    for (const auto& [type, way, expected] : cases) {
        swipes->TrackingType = type;
        Heard heard(swipes->OnSwipeCompleted);
        // The finger rests for some frames and then moves in two jumps of 100 pixels or more,
        // which must still make a single swipe and no tap.
        Drag({Middle, Middle, Middle, Middle, Middle + way * 100, Middle + way * 200});
        Lift();
        EXPECT_THAT(heard.Values(), ElementsAre(expected)) << way.x << ", " << way.y;
    }
    EXPECT_EQ(taps.Count(), 0);
}

TEST_F(GameInput, OnlyAShortTouchThatTheUserLiftsIsATap) {
    const auto swipes = Add<SwipeGestureRecognizer>();
    Heard taps(swipes->OnTapCompleted);
    Heard cancelled(swipes->OnSwipeCancelled);
    // The first touch is short enough for a tap, the second is held too long.
    for (const float seconds : {0.1f, 0.3f}) {
        Press(Middle);
        StepSeconds(seconds);
        Lift();
    }
    Drag({Middle});
    // This touch is just as short, but it is cancelled and not lifted by the user, so it counts as
    // cancelled and not as a tap.
    InputFeed::CancelTouches();
    Step(2);
    EXPECT_EQ(taps.Count(), 1);
    EXPECT_EQ(cancelled.Count(), 1);
}

TEST_F(GameInput, TheHorizontalValueWrapsAndTheKeyboardEasesIn) {
    const auto value = Add<HorizontalPositionInput>(R"("CurrentValue": 350)");
    // Each pixel to the right adds 1, so 350 + 20 = 370 wraps to 10; the vertical part of the drag
    // has no effect.
    Drag({{100, 0}, {120, 50}});
    EXPECT_EQ(value->CurrentValue, 10);
    InputFeed::SetKey(engine::Key::LeftArrow, true);
    StepSeconds(1);
    // The key changes the value over time and not in one jump, so the result is checked with a
    // margin around 10 - 83 = -73.
    EXPECT_NEAR(value->CurrentValue, 10 - 83, 3);
}

TEST_F(GameInput, AKeyCombinationNeedsAllItsKeys) {
    Heard triggered(Add<KeyboardEventTrigger>(R"("_keyCodeDownList": ["LeftShift"])")->OnTriggered);
    // Space alone must not trigger. With Shift held it does, and only once although Space stays
    // down for two frames.
    for (const bool isShiftHeld : {false, true}) {
        InputFeed::SetKey(engine::Key::LeftShift, isShiftHeld);
        InputFeed::SetKey(engine::Key::Space, true);
        Step(2);
        InputFeed::SetKey(engine::Key::Space, false);
        EXPECT_EQ(triggered.Count(), isShiftHeld ? 1 : 0);
    }
}

}  // namespace
}  // namespace test
