/*
 * Adds up the scaled motion late in each frame and takes the target distance off for each report,
 * so that the remainder counts towards the next one.
 */
#include "effects/transform/distance_passed_trigger_controller.h"

namespace vantric {

ENGINE_DESCRIBE(DistancePassedTriggerController, ENGINE_STORED(CanTrack, _canTrack), _canTrack, TargetTransform,
                TargetDistance, CurrentDistance, DistanceAxisScale, OnDistancePassedSceneEvent)

void DistancePassedTriggerController::SetCanTrack(bool canTrack) {
    // Only a real change resets the reference point; switching on thus drops the motion made while
    // it was off.
    if (std::exchange(_canTrack, canTrack) != canTrack) _lastPosition = TargetTransform->Position();
}

void DistancePassedTriggerController::BeforeFirstFrame() {
    if (_canTrack) _lastPosition = TargetTransform->Position();
}

void DistancePassedTriggerController::AfterFrame() {
    if (!_canTrack) return;
    const engine::Vector3 position = TargetTransform->Position();
    CurrentDistance += engine::Scale(position - _lastPosition, DistanceAxisScale).Length();
    _lastPosition = position;
    // One long frame can report more than once: 5 covered with a target of 2 reports twice, with
    // the same position, and leaves 1.
    while (IsReportDue()) {
        CurrentDistance -= TargetDistance;
        OnDistancePassed.Invoke(position);
        OnDistancePassedSceneEvent.Invoke();
    }
}

bool DistancePassedTriggerController::IsReportDue() const {
    // A distance too small to lessen the count would be reported for ever.
    const float rest = CurrentDistance - TargetDistance;
    // Covering exactly the target distance leaves a rest of 0, which is not yet reported.
    return rest > 0 && rest < CurrentDistance;
}

}  // namespace vantric
