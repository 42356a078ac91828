/*
 * Turns the base class's touch calls into drag events and keeps the positions behind them.
 */
#include "core/services/input_manager_draggable.h"

namespace vantric {

ENGINE_DESCRIBE(GameplayBehaviourInputManagerDraggable, PressPosition, PreviousDraggedPosition, CurrentDraggedPosition,
                DraggedVector)

void GameplayBehaviourInputManagerDraggable::OnTouchBegan(engine::Vector3 position) {
    // All three start at the press, so the first move's delta is measured from it.
    _pressPosition = _previousDraggedPosition = _currentDraggedPosition = position;
    OnDragPressed.Invoke(position);
}

void GameplayBehaviourInputManagerDraggable::OnTouchMoved(engine::Vector3 position) {
    _draggedVector = position - _pressPosition;
    // Stored before the events, so listeners read the new positions. Pressed at x = 100 and moved
    // to 110, then 125, the second move reports 15 and 25.
    _previousDraggedPosition = std::exchange(_currentDraggedPosition, position);
    OnDragChangedDeltaFromLastMove.Invoke(position - _previousDraggedPosition);
    OnDragChangedDelta.Invoke(_draggedVector);
    OnDragChangedNewPosition.Invoke(position);
}

void GameplayBehaviourInputManagerDraggable::OnTouchEnded(engine::Vector3 position) {
    OnDragReleased.Invoke();
    OnDragReleasedPosition.Invoke(position);
}

}  // namespace vantric
