#pragma once

#include "core/services/input_manager_draggable.h"
#include "core/services/interactive_objects.h"
#include "engine/physics/physics.h"

namespace vantric {

/// Hands a drag to the nearest draggable object under the finger that accepts it.
class DraggableObjectController : public GameplayBehaviourBase {
public:
    void Setup() override {}
    /// Lets go of the object without ending its drag.
    void Unsetup(bool /*isQuittingGameplay*/) override { LetGo(); }

    void OnDragPressed(engine::Vector3 screenPosition);
    void OnDragChangedNewPosition(engine::Vector3 screenPosition);
    void OnDragReleasedPosition(engine::Vector3 screenPosition);
    void OnCanBeDraggedChanged(bool value);

private:
    void BeforeFirstFrame() override;
    engine::Ref<DraggableObjectBase> FindDraggable(const engine::Ray& ray);
    /// Forgets the object that was held, and gives it.
    engine::Ref<DraggableObjectBase> LetGo();

    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputManager;
    engine::LayerMask _draggableObjectsCastLayerMask = engine::LayerMask::Everything;
    engine::Ref<DraggableObjectBase> _currentDraggableObject;
    std::vector<engine::RaycastHit> _hits;

    ENGINE_CLASS(DraggableObjectController, GameplayBehaviourBase)
};

}  // namespace vantric
