/*
 * Turns the input manager's press, move and release events into drag calls on at most one held
 * object. A press picks the object by raycast, moves go to it, and the drag ends by a release or
 * by the object ceasing to be interactive. Every way out goes through LetGo, which keeps the held
 * reference and the listener on that object in step.
 */
#include "core/services/draggable_object_controller.h"

#include "core/services/camera_manager.h"

namespace vantric {

ENGINE_DESCRIBE(DraggableObjectController, _inputManager, _draggableObjectsCastLayerMask, OnDragPressed,
                OnDragChangedNewPosition, OnDragReleasedPosition, OnCanBeDraggedChanged)

void DraggableObjectController::BeforeFirstFrame() {
    _inputManager->OnDragPressed.AddListener(this, &DraggableObjectController::OnDragPressed);
    _inputManager->OnDragChangedNewPosition.AddListener(this, &DraggableObjectController::OnDragChangedNewPosition);
    _inputManager->OnDragReleasedPosition.AddListener(this, &DraggableObjectController::OnDragReleasedPosition);
}

void DraggableObjectController::OnDragPressed(engine::Vector3 screenPosition) {
    const engine::Ray ray = CameraManager::Instance()->RayThrough(screenPosition);
    // Letting go first removes the old listener, so picking the same object again does not leave
    // it with two.
    const auto neverReleased = LetGo();
    const auto underFinger = FindDraggable(ray);
    // With nothing under the finger, an object whose release never came is taken up again and gets
    // a new DragStart.
    _currentDraggableObject = underFinger ? underFinger : neverReleased;
    if (!_currentDraggableObject) return;
    _currentDraggableObject->OnCanBeInteractedChanged.AddListener(this,
                                                                  &DraggableObjectController::OnCanBeDraggedChanged);
    _currentDraggableObject->DragStart(ray);
}

void DraggableObjectController::OnDragChangedNewPosition(engine::Vector3 screenPosition) {
    if (!_currentDraggableObject) return;
    _currentDraggableObject->DragUpdate(CameraManager::Instance()->RayThrough(screenPosition));
}

void DraggableObjectController::OnDragReleasedPosition(engine::Vector3 screenPosition) {
    // After an interruption nothing is held, so the release that follows does not stop the drag a
    // second time.
    if (const auto object = LetGo()) object->DragStop(CameraManager::Instance()->RayThrough(screenPosition));
}

void DraggableObjectController::OnCanBeDraggedChanged(bool value) {
    if (value) return;
    // The object is forgotten before it is told, so a further change it raises while stopping
    // cannot come back here.
    if (const auto object = LetGo()) object->DragStopInterrupt();
}

engine::Ref<DraggableObjectBase> DraggableObjectController::FindDraggable(const engine::Ray& ray) {
    engine::Physics::RaycastAll(ray, engine::Infinity, _hits, _draggableObjectsCastLayerMask);
    for (const engine::RaycastHit& hit : _hits) {
        const auto object = hit.Collider->GetComponentInParent<DraggableObjectBase>();
        // An object that declines is passed over and does not block those behind it.
        if (object && object->CanBeInteracted()) return object;
    }
    return {};
}

engine::Ref<DraggableObjectBase> DraggableObjectController::LetGo() {
    // Empties the field and keeps the old value, so a second call finds nothing to let go of.
    const auto object = std::exchange(_currentDraggableObject, {});
    if (object)
        object->OnCanBeInteractedChanged.RemoveListener(this, &DraggableObjectController::OnCanBeDraggedChanged);
    return object;
}

}  // namespace vantric
