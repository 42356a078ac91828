/*
 * Turns drags into moves of a body: a press stores the screen point, each later event measures
 * from the point before it, and `MoveRigidbody` holds the result in the box. `CanMove` gates the
 * drag handlers only, so a direct call to `MoveRigidbody` moves the body regardless.
 */
#include "effects/transform/drag_object_controller.h"

#include "engine/device/screen.h"

namespace vantric {

ENGINE_DESCRIBE(DragObjectController, InputDraggable, InitialPositionTransform, MinLimit, MaxLimit, DragSpeed,
                InputXAxisOffset, InputYAxisOffset, RigidbodyToMove, CanMove, OnDragPressed, OnDragChangedNewPosition,
                MoveRigidbody)

void DragObjectController::WhenCreated() {
    InputDraggable->OnDragPressed.AddListener(this, &DragObjectController::OnDragPressed);
    InputDraggable->OnDragChangedNewPosition.AddListener(this, &DragObjectController::OnDragChangedNewPosition);
}

void DragObjectController::OnDragPressed(engine::Vector3 pos) {
    if (CanMove) _lastScreenPosition = pos;
}

void DragObjectController::OnDragChangedNewPosition(engine::Vector3 pos) {
    if (!CanMove) return;
    // The exchange makes `pos` the next reference. Both axes are divided by the width, so 108
    // pixels on a screen 1080 wide give 0.1 of `DragSpeed` in either direction.
    const engine::Vector3 drag = (pos - std::exchange(_lastScreenPosition, pos)) * DragSpeed / engine::Screen::Width();
    MoveRigidbody(InputXAxisOffset * drag.x + InputYAxisOffset * drag.y);
}

void DragObjectController::MoveRigidbody(engine::Vector3 moveDelta) {
    const engine::Vector3 origin = InitialPositionTransform->Position();
    const engine::Vector3 from = RigidbodyToMove->Position();
    // The limits go with the reference point. With an origin of 0 and limits of -1 and 1, a move
    // of 0.5 from 0.8 stops at 1, and listeners get 0.2.
    const engine::Vector3 to = engine::Min(engine::Max(from + moveDelta, origin + MinLimit), origin + MaxLimit);
    RigidbodyToMove->MovePosition(to);
    OnPositionChanged.Invoke(to - from);
}

void DragObjectController::DrawGuides(bool isSelected) {
    if (!isSelected) return;
    engine::Guides::WireBox(InitialPositionTransform->Position() + (MinLimit + MaxLimit) / 2, MaxLimit - MinLimit);
}

}  // namespace vantric
