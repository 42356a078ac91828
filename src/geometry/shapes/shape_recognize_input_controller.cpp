/*
 * Turns pointer input into strokes: a press starts one, movement adds points that lie far enough
 * apart, and a release or leaving the trigger area ends it. Listeners are told of each step
 * through events, and the stroke count decides when recognition is due and when further drawing is
 * ignored until Clear.
 */
#include "geometry/shapes/shape_recognize_input_controller.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace vantric {

using engine::Input;
using engine::Vector3;

ENGINE_DESCRIBE(ShapeRecognizeInputController, MinimumDistanceBetweenPointsUnits,
                MinimumDistanceBetweenPointsScreenPercentageWidth, UseAngleDirectionTolerance,
                AngleDirectionToleranceDegrees, MaximumStrokeCount, SelfUpdate, AutoDetectOnLastStrokeFinished,
                AutoClearOnDetect, UseTriggerArea, TriggerAreaMask, TriggerAreaCamera, CurrentStrokeCount,
                CurrentPointList, LastPoint, LastAngle, IsPressed, DistSqr, OnClear, OnAddPoint, OnStrokeFinished,
                OnStrokeCalculate, CustomUpdate, Clear, AddPoint, Release, ClearStrokeData, IsInputScreenSpaceOK)

void ShapeRecognizeInputController::CustomUpdate() {
    if (Input::WasPressed(engine::PointerButton::Right)) Clear();
    if (Input::WasPressed(engine::PointerButton::Middle)) OnStrokeCalculate.Invoke();
    // The buttons above are handled before this, so clearing and calculating still work once all
    // strokes are used up.
    if (CurrentStrokeCount >= MaximumStrokeCount) return;

    const Vector3 pointer = ToVector3(Input::PointerPosition());
    if (Input::WasPressed()) BeginStroke(pointer);
    if (Input::IsHeld()) {
        // A press outside the trigger area leaves IsPressed false, so dragging into the area
        // afterwards draws nothing.
        if (IsPressed) ContinueStroke(pointer);
    } else if (Input::WasReleased()) {
        Release();
    }
}

void ShapeRecognizeInputController::Clear() {
    CurrentStrokeCount = 0;
    ClearStrokeData();
    OnClear.Invoke();
    IsPressed = false;
}

void ShapeRecognizeInputController::AddPoint(Vector3 point) {
    CurrentPointList.push_back(point.XY());
    OnAddPoint.Invoke(point);
    LastPoint = point;
}

void ShapeRecognizeInputController::Release() {
    // The exchange makes a second call for the same stroke do nothing. A mere click has one point
    // and doesn't count as a stroke.
    if (!std::exchange(IsPressed, false) || CurrentPointList.size() < 2) return;
    CurrentStrokeCount = engine::SaturatingAdd(CurrentStrokeCount, 1);
    OnStrokeFinished.Invoke(CurrentStrokeCount == 1);
    if (!AutoDetectOnLastStrokeFinished || CurrentStrokeCount < MaximumStrokeCount) return;
    OnStrokeCalculate.Invoke();
    // Clearing comes after the event, so its listeners still find the stroke data.
    if (AutoClearOnDetect) Clear();
}

bool ShapeRecognizeInputController::IsInputScreenSpaceOK() const {
    if (!UseTriggerArea) return true;
    const engine::Ray ray = TriggerAreaCamera->ScreenPointToRay(Input::PointerPosition());
    return engine::Physics::Raycast(ray, engine::Infinity, TriggerAreaMask).has_value();
}

void ShapeRecognizeInputController::BeforeFirstFrame() {
    // Squared once here, to be compared with squared lengths; a later change of the setting
    // doesn't reach it.
    DistSqr = MinimumDistanceBetweenPointsScreenPercentageWidth * MinimumDistanceBetweenPointsScreenPercentageWidth;
    Clear();
}

void ShapeRecognizeInputController::EachFrame() {
    if (SelfUpdate) CustomUpdate();
}

void ShapeRecognizeInputController::BeginStroke(Vector3 pointer) {
    if (!IsInputScreenSpaceOK()) return;
    IsPressed = true;
    ClearStrokeData();
    AddPoint(pointer);
}

void ShapeRecognizeInputController::ContinueStroke(Vector3 pointer) {
    if (!IsInputScreenSpaceOK()) return Release();
    // Both axes are divided by the width, so the threshold is a share of it: 0.01 on a screen 1920
    // pixels wide means 19.2 pixels in any direction.
    const engine::Vector2 step = (pointer - LastPoint).XY() / static_cast<float>(engine::Screen::Width());
    if (step.LengthSquared() < DistSqr) return;

    const float angle = engine::Repeat(std::atan2(step.y, step.x) * engine::RadiansToDegrees, 360);
    // The difference goes the short way round, so 350 to 10 degrees is a turn of 20 and not 340.
    const bool isTooSharp = std::abs(engine::DeltaAngle(LastAngle, angle)) > AngleDirectionToleranceDegrees;
    // With a single point the stroke has no direction yet, and LastAngle may still be that of an
    // earlier stroke, so the second point is exempt.
    if (UseAngleDirectionTolerance && CurrentPointList.size() != 1 && isTooSharp) return;
    LastAngle = angle;
    AddPoint(pointer);
}

}  // namespace vantric
