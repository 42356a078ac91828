#pragma once

#include "core/events/safe_event.h"
#include "engine/math/shapes.h"

namespace vantric {

/// Something in the world that the player can take hold of.
class InteractiveObjectBase : public engine::Component {
public:
    /// At every write, changed or not.
    SafeEvent<bool> OnCanBeInteractedChanged;

    bool CanBeInteracted() const { return _canBeInteracted; }
    void SetCanBeInteracted(bool value);
    bool IsInteracting() const { return _isInteracting; }
    /// True is refused while the object cannot be interacted with.
    void SetIsInteracting(bool value);

protected:
    /// At every accepted write, changed or not.
    virtual void CustomIsInteractingChanged(bool /*value*/) {}

private:
    bool _canBeInteracted = true;
    bool _isInteracting = false;

    ENGINE_CLASS(InteractiveObjectBase, engine::Component)
};

/// An object that a DraggableObjectController can drag. The rays are the camera's, through the finger.
class DraggableObjectBase : public InteractiveObjectBase {
public:
    // Each is raised twice: before and after the subclass's own step.
    engine::SceneEvent<> OnDragStart;
    engine::SceneEvent<> OnDragStop;

    void DragStart(const engine::Ray& ray);
    void DragUpdate(const engine::Ray& ray) { DragUpdateCustom(ray); }
    void DragStop(const engine::Ray& ray);
    /// Ends the drag without a release.
    void DragStopInterrupt();

protected:
    void CustomIsInteractingChanged(bool value) override { (value ? OnDragStart : OnDragStop).Invoke(); }
    virtual void DragStartCustom(const engine::Ray&) {}
    virtual void DragUpdateCustom(const engine::Ray&) {}
    virtual void DragStopCustom(const engine::Ray&) {}

    ENGINE_CLASS(DraggableObjectBase, InteractiveObjectBase)
};

/// Reacts to one press, and to no more until it is made interactable again.
class ClickableInteractiveObjectController : public DraggableObjectBase {
public:
    engine::SceneEvent<> OnInteracted;

protected:
    void DragStartCustom(const engine::Ray&) override;

    ENGINE_CLASS(ClickableInteractiveObjectController, DraggableObjectBase)
};

}  // namespace vantric
