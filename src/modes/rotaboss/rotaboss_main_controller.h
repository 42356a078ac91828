#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "core/services/input_manager_draggable.h"
#include "modes/rotaboss/rotaboss_worker_controller.h"
#include "modes/templates/nav_mesh_surface.h"

namespace vantric {

/// The store mode's entry: it builds the level from its template, sizes the camera for it, and lets the player pick
/// workers up, carry them over the floor and put them down.
class RotaBossMainController : public GameplayBehaviourBase {
public:
    engine::Ref<RotaBossWorkerController> CurrentPickedUpWorker() const { return _currentPickedUpWorker; }
    engine::Ref<engine::SceneObject> LevelInstance() const { return _levelInstance; }

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

private:
    void WhenCreated() override;
    // Each takes the touch's screen position.
    void OnPressed(engine::Vector3 screenPosition);
    void OnDrag(engine::Vector3 screenPosition);
    void OnReleased(engine::Vector3 screenPosition);
    void OnWorkerDropped() { _currentPickedUpWorker = {}; }
    engine::Ref<RotaBossWorkerController> FindWorkerToPickUp(engine::Vector3 screenPosition) const;

    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputController;
    /// Set by the scene; nothing here reads it.
    engine::Ref<NavMeshSurfaceGameplayBehaviour> _navMeshSurface;
    engine::LayerMask _workerPickUpLayerMask = engine::LayerMask::Everything;
    /// Where a carried worker may be moved.
    engine::LayerMask _validDragAreaLayerMask = engine::LayerMask::Everything;
    /// World units.
    float _sphereCastRadius = 0.25f;
    /// For a level that names no camera size.
    float _defaultCameraOrthoSize = 20;
    engine::Ref<RotaBossWorkerController> _currentPickedUpWorker;
    engine::Ref<engine::SceneObject> _levelInstance;

    ENGINE_CLASS(RotaBossMainController, GameplayBehaviourBase)
};

}  // namespace vantric
