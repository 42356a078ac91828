#pragma once

#include "core/services/input_manager_base.h"

namespace vantric {

/// Reports presses, drags and releases, in screen pixels.
class GameplayBehaviourInputManagerDraggable : public GameplayBehaviourInputManagerBase {
public:
    SafeEvent<engine::Vector3> OnDragPressed;
    // These three come in this order, in every frame in which the pointer is held.
    SafeEvent<engine::Vector3> OnDragChangedDeltaFromLastMove;
    /// The move since the press.
    SafeEvent<engine::Vector3> OnDragChangedDelta;
    SafeEvent<engine::Vector3> OnDragChangedNewPosition;
    SafeEvent<> OnDragReleased;
    SafeEvent<engine::Vector3> OnDragReleasedPosition;

    engine::Vector3 PressPosition() const { return _pressPosition; }
    engine::Vector3 PreviousDraggedPosition() const { return _previousDraggedPosition; }
    engine::Vector3 CurrentDraggedPosition() const { return _currentDraggedPosition; }
    /// From the press to the last move.
    engine::Vector3 DraggedVector() const { return _draggedVector; }

protected:
    void OnTouchBegan(engine::Vector3 position) override;
    void OnTouchMoved(engine::Vector3 position) override;
    void OnTouchEnded(engine::Vector3 position) override;

private:
    engine::Vector3 _pressPosition;
    engine::Vector3 _previousDraggedPosition;
    engine::Vector3 _currentDraggedPosition;
    engine::Vector3 _draggedVector;

    ENGINE_CLASS(GameplayBehaviourInputManagerDraggable, GameplayBehaviourInputManagerBase)
};

}  // namespace vantric
