/*
 * Moves an element between two points in a coroutine that starts from zero on each enabling. A
 * frame places the element, advances the time and then reports the progress. Running out of time
 * and calling Complete both lead to Finish, which sets the end position before it raises the
 * completion events.
 */
#include "ui/views/generic_positioning_controller.h"

#include "core/util/timed_loop.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(GenericPositioningController, IsScreenSpace, UseScaledTime, Duration, PositionLerpCurve,
                _currentDuration, OnCurrentNormalizedDurationFactorChanged, OnStarted, OnCompleted,
                ENGINE_OWN(MyTransform), ENGINE_OWN_OR_CHILD(MyRectTransform), UseStartTransform, StartRectTransform,
                StartTransform, StartPosition, StartPositionOffset, UseEndTransform, EndRectTransform, EndTransform,
                EndPosition, EndPositionOffset, UseOffsetFromStart, DeltaPositionOffset,
                CurrentNormalizedDurationFactor, Complete, UpdatePosition)

namespace {

Vector3 PositionOf(engine::Ref<engine::Transform> transform) {
    return transform->Position();
}

}  // namespace

float GenericPositioningController::CurrentNormalizedDurationFactor() const {
    // A duration of zero or less counts as done, which also avoids dividing by zero.
    return Duration > 0 ? _currentDuration / Duration : 1;
}

void GenericPositioningController::Complete() {
    // Otherwise the routine would resume, find its time used up and raise the completion events a
    // second time.
    StopRoutine("CRT");
    Finish();
}

void GenericPositioningController::UpdatePosition(float t) {
    const Vector3 start = StartPoint();
    const Vector3 end = EndPoint(start);
    const float share = engine::Clamp01(PositionLerpCurve.Evaluate(t));
    const engine::Ref<engine::Transform> moved = IsScreenSpace ? MyRectTransform : MyTransform;
    moved->SetPosition(start + (end - start) * share);
}

void GenericPositioningController::WhenEnabled() {
    _currentDuration = 0;
    OnCurrentNormalizedDurationFactorChanged.Invoke(0);
    // Raised before the routine starts, so listeners can still change the duration or the points
    // for this run.
    OnStarted.Invoke();
    OnStartedWithSelfReference.Invoke(this);
    StartRoutine("CRT", CRT());
}

engine::Routine GenericPositioningController::CRT() {
    while (_currentDuration < Duration) {
        UpdatePosition(CurrentNormalizedDurationFactor());
        // Advancing after the placement puts the first one at progress 0. With a duration of 1 and
        // frames of 0.3 s, the loop reports 0.3, 0.6, 0.9 and 1.2, and Finish then reports 1.
        _currentDuration += FrameTime(ScaledIf(UseScaledTime));
        OnCurrentNormalizedDurationFactorChanged.Invoke(CurrentNormalizedDurationFactor());
        co_await engine::NextFrame();
    }
    Finish();
}

void GenericPositioningController::Finish() {
    _currentDuration = Duration;
    UpdatePosition(1);
    OnCurrentNormalizedDurationFactorChanged.Invoke(1);
    OnCompleted.Invoke();
    OnCompletedWithSelfReference.Invoke(this);
}

Vector3 GenericPositioningController::StartPoint() const {
    if (!UseStartTransform) return StartPosition;
    return PositionOf(IsScreenSpace ? StartRectTransform : StartTransform) + StartPositionOffset;
}

Vector3 GenericPositioningController::EndPoint(Vector3 start) const {
    // An end transform takes precedence over UseOffsetFromStart.
    if (UseEndTransform) return PositionOf(IsScreenSpace ? EndRectTransform : EndTransform) + EndPositionOffset;
    return UseOffsetFromStart ? start + DeltaPositionOffset : EndPosition;
}

}  // namespace vantric
