#include "geometry/lines/custom_line_renderer_trail_controller.h"

namespace vantric {

ENGINE_DESCRIBE(CustomLineRendererTrailController, ENGINE_OWN(TrackingTransform), ENGINE_OWN(CLR), MinDistance,
                VertexLimitBeforeClear, VertexLimitToClearTo, UseRight, UseLateUpdate, UseCustomYPosition,
                CustomYPosition, Clear, GetTrackingPosition, CustomUpdate)

void CustomLineRendererTrailController::Clear() {
    CLR->Clear();
    _lastPosition = GetTrackingPosition();
}

engine::Vector3 CustomLineRendererTrailController::GetTrackingPosition() const {
    const engine::Vector3 position = TrackingTransform->Position();
    return UseCustomYPosition ? position.WithY(CustomYPosition) : position;
}

void CustomLineRendererTrailController::CustomUpdate() {
    const engine::Vector3 position = GetTrackingPosition();
    if ((position - _lastPosition).LengthSquared() < MinDistance * MinDistance) return;
    if (UseRight) {
        CLR->AddPosition(position, TrackingTransform->Right());
    } else {
        CLR->AddPosition(position);
    }
    _lastPosition = position;
    if (CLR->PositionCount() > VertexLimitBeforeClear) CLR->ClearToLastCount(VertexLimitToClearTo);
}

void CustomLineRendererTrailController::EachPhysicsStep() {
    if (!UseLateUpdate) CustomUpdate();
}

void CustomLineRendererTrailController::AfterFrame() {
    if (UseLateUpdate) CustomUpdate();
}

}  // namespace vantric
