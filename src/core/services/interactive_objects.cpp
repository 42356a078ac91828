/*
 * Keeps the state of objects that can be held and carries a drag from start to stop. The state
 * changes first, then comes the subclass's step, then the closing event.
 */
#include "core/services/interactive_objects.h"

namespace vantric {

ENGINE_DESCRIBE(InteractiveObjectBase, _canBeInteracted, ENGINE_STORED(CanBeInteracted, _canBeInteracted),
                IsInteracting)
ENGINE_DESCRIBE(DraggableObjectBase, OnDragStart, OnDragStop, DragStopInterrupt)
ENGINE_DESCRIBE(ClickableInteractiveObjectController, OnInteracted)

void InteractiveObjectBase::SetCanBeInteracted(bool value) {
    _canBeInteracted = value;
    OnCanBeInteractedChanged.Invoke(value);
}

void InteractiveObjectBase::SetIsInteracting(bool value) {
    // False is accepted even when interaction is off, so a drag can still end after the object was
    // disabled under way.
    if (value && !_canBeInteracted) return;
    _isInteracting = value;
    CustomIsInteractingChanged(value);
}

void DraggableObjectBase::DragStart(const engine::Ray& ray) {
    SetIsInteracting(true);
    DragStartCustom(ray);
    OnDragStart.Invoke();
}

void DraggableObjectBase::DragStop(const engine::Ray& ray) {
    SetIsInteracting(false);
    DragStopCustom(ray);
    OnDragStop.Invoke();
}

void DraggableObjectBase::DragStopInterrupt() {
    // DragStopCustom is left out, as there is no ray to give it.
    SetIsInteracting(false);
    OnDragStop.Invoke();
}

void ClickableInteractiveObjectController::DragStartCustom(const engine::Ray&) {
    // Switched off before the event, so a listener can switch it on again.
    SetCanBeInteracted(false);
    OnInteracted.Invoke();
}

}  // namespace vantric
