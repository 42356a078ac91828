/*
 * Advances a fraction along the track frame by frame and places the controlled object there,
 * shifted sideways and along the normal. Setup has to come first: it measures the track, resets
 * the progress and, for PresampledDistance, fills the distance table. Advance changes only the
 * progress values, and UpdatePosition turns them into a pose.
 */
#include "geometry/curves/curve_aligned_movement_controller.h"

namespace vantric {

ENGINE_DESCRIBE(CurveAlignedMovementController, MeshGenerator, Controllable, XDeltaFactor, XLimits, UnitSpeed,
                CanUpdate, UpdateMode, TSpeed, TSpeedFactor, XCurrent, TCurrent, YCurrent, DistanceCurrent, SampleCount,
                Setup, SetTSpeedFactor, MoveDeltaXLocal, UpdatePosition, PresampleDistances, GetTForDistance)

void CurveAlignedMovementController::Setup() {
    MeshGenerator->CalculateLength();
    XCurrent = 0;
    TCurrent = 0;
    YCurrent = 0;
    DistanceCurrent = 0;
    UpdatePosition();
    CanUpdate = true;
    TSpeed = FractionPerSecond(UnitSpeed, MeshGenerator->TotalLength);
    if (UpdateMode == UpdateModeType::PresampledDistance) PresampleDistances();
}

void CurveAlignedMovementController::MoveDeltaXLocal(float xDelta) {
    // The new offset takes effect at the next UpdatePosition.
    XCurrent = engine::Clamp(XCurrent + XDeltaFactor * xDelta, XLimits.x, XLimits.y);
}

void CurveAlignedMovementController::UpdatePosition() {
    engine::Vector3 normal;
    engine::Vector3 forward;
    const engine::Vector3 center = MeshGenerator->GetPositionForwardNormalForT(TCurrent, normal, forward);
    // The sideways axis is the one along which the ribbon has its width, so a positive XCurrent
    // leads towards the edge where v is 1.
    Controllable->PlaceUpright(center + normal * YCurrent + Cross(normal, forward) * XCurrent, forward);
}

void CurveAlignedMovementController::PresampleDistances() {
    _distances.Measure(SampleEvenly(SampleCount, [this](float t) { return MeshGenerator->GetPositionForT(t); }));
}

void CurveAlignedMovementController::EachFrame() {
    // Tested before the advance, so the frame that reaches 1 still places the object at the end,
    // and the next one stops.
    if (TCurrent >= 1) CanUpdate = false;
    if (!CanUpdate) return;
    Advance(TSpeedFactor * engine::Time::Delta());
    UpdatePosition();
}

void CurveAlignedMovementController::Advance(float seconds) {
    const float length = MeshGenerator->TotalLength;
    if (UpdateMode == UpdateModeType::PresampledDistance) {
        DistanceCurrent = engine::Clamp(DistanceCurrent + UnitSpeed * seconds, 0, length);
        // The table and the track are measured at different samples, so the table may be a little longer.
        TCurrent = DistanceCurrent < length ? GetTForDistance(DistanceCurrent) : 1;
        return;
    }
    // Worked out anew at each step, so a changed UnitSpeed acts at once. A speed of 10 on a length
    // of 200 gives 0.05 per second.
    if (UpdateMode == UpdateModeType::TDistance) TSpeed = FractionPerSecond(UnitSpeed, length);
    TCurrent = engine::Clamp01(TCurrent + TSpeed * seconds);
}

}  // namespace vantric
