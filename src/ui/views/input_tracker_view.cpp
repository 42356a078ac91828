/*
 * Moves a marker with the pointer or by code, and swaps two images when the press state changes.
 * Under manual control the frame update returns at once, which leaves the marker to the public
 * methods. Each glide is a routine that the next glide or placement stops first, so two glides
 * never compete.
 */
#include "ui/views/input_tracker_view.h"

#include "core/util/timed_loop.h"
#include "engine/input/input.h"

namespace vantric {

ENGINE_DESCRIBE(InputTrackerView, Instance, Canvas, Transform, PressedImage, UnpressedImage, IsManuallyControlled,
                IsTrackingInputMousePosition, IsChangingImagesOnButtonPress, TweenTime, TweenCurve,
                _tweenTargetPosition, OnPressed, OnReleased, SetPressed, SetPosition, TweenToPosition)

void InputTrackerView::SetPressed(bool value) {
    PressedImage->SetEnabled(value);
    UnpressedImage->SetEnabled(!value);
    if (value) {
        OnPressed.Invoke();
    } else {
        OnReleased.Invoke();
    }
}

void InputTrackerView::SetPosition(engine::Vector3 screenSpacePosition) {
    StopRoutine("TweenCRT");
    Transform->SetPosition(screenSpacePosition);
}

void InputTrackerView::TweenToPosition(engine::Vector3 screenSpacePosition) {
    StopRoutine("TweenCRT");
    _tweenTargetPosition = screenSpacePosition;
    StartRoutine("TweenCRT", TweenCRT());
}

void InputTrackerView::BeforeFirstFrame() {
    // Sets the images directly, since SetPressed would raise a release event at the start.
    PressedImage->SetEnabled(false);
    UnpressedImage->SetEnabled(true);
}

void InputTrackerView::EachFrame() {
    if (IsManuallyControlled) return;
    // Runs every frame, so a position set by code lasts only under manual control or with tracking
    // off.
    if (IsTrackingInputMousePosition) Transform->SetPosition(engine::ToVector3(engine::Input::PointerPosition()));
    if (!IsChangingImagesOnButtonPress) return;
    if (engine::Input::WasPressed()) {
        SetPressed(true);
    } else if (engine::Input::WasReleased()) {
        SetPressed(false);
    }
}

engine::Routine InputTrackerView::TweenCRT() {
    // Read once, so that every step measures its share from the same point.
    const engine::Vector3 start = Transform->Position();
    for (TimedLoop loop(TweenTime); loop.IsRunning(); co_await engine::NextFrame()) {
        const float share = engine::Clamp01(TweenCurve.Evaluate(loop.Progress()));
        Transform->SetPosition(engine::Lerp(start, _tweenTargetPosition, share));
        loop.Advance();
    }
    // Reaches the target exactly before listeners are told; a glide that is stopped early raises
    // no event.
    Transform->SetPosition(_tweenTargetPosition);
    OnTweenFinished.Invoke();
}

}  // namespace vantric
