/*
 * Builds the chosen level and turns the player's touches into carrying a worker. A press looks for
 * a worker under the finger, drags move it over the permitted area, and a release puts it down.
 * _currentPickedUpWorker links these steps: while it is empty, drags and releases do nothing. Stop
 * also ends a carry, and Unsetup removes the level again.
 */
#include "modes/rotaboss/rotaboss_main_controller.h"

#include "core/flow/level_manager.h"
#include "core/services/camera_manager.h"
#include "engine/physics/physics.h"
#include "modes/rotaboss/rotaboss_level_data.h"

namespace vantric {

ENGINE_DESCRIBE(RotaBossMainController, _inputController, _navMeshSurface, _workerPickUpLayerMask,
                _validDragAreaLayerMask, _sphereCastRadius, _defaultCameraOrthoSize, CurrentPickedUpWorker,
                LevelInstance, Setup, Stop, Unsetup)

void RotaBossMainController::WhenCreated() {
    _inputController->OnDragPressed.AddListener(this, &RotaBossMainController::OnPressed);
    _inputController->OnDragReleasedPosition.AddListener(this, &RotaBossMainController::OnReleased);
    _inputController->OnDragChangedNewPosition.AddListener(this, &RotaBossMainController::OnDrag);
}

void RotaBossMainController::Setup() {
    const auto level = LevelManager::Instance()->CurrentLevelDataAs<LevelDataTemplateSerializable>();
    const auto& placement = level->Template->GetTransform();
    // The copy stands where the template itself is placed, not at the origin.
    _levelInstance = engine::Instantiate(level->Template, placement.Position(), placement.Rotation());
    const auto cameraData = _levelInstance->GetComponentInChildren<RotaBossLevelCameraData>();
    // Written for every level, so the size of the previous one does not linger when this level
    // names none.
    CameraManager::Instance()->Camera->OrthographicSize =
        cameraData ? cameraData->CameraOrthoSize : _defaultCameraOrthoSize;
}

void RotaBossMainController::Stop() {
    if (!_currentPickedUpWorker) return;
    const auto worker = _currentPickedUpWorker;
    // The reference is cleared before the drop, so whatever reacts to the drop already finds no
    // carried worker. Here Drop gets false, while a release by the player passes true.
    _currentPickedUpWorker = {};
    worker->Drop(false);
}

void RotaBossMainController::Unsetup(bool /*isQuittingGameplay*/) {
    if (_levelInstance) engine::Destroy(_levelInstance);
}

void RotaBossMainController::OnPressed(engine::Vector3 screenPosition) {
    const auto worker = FindWorkerToPickUp(screenPosition);
    if (!worker) return;
    // One worker at a time: a second finger puts the first worker down where it is carried.
    if (_currentPickedUpWorker && _currentPickedUpWorker != worker) OnReleased(screenPosition);
    // Stored only after the previous worker was put down, because OnReleased drops whichever
    // worker is stored at that moment and then leaves the field empty.
    _currentPickedUpWorker = worker;
    worker->OnDrop.AddListener(this, &RotaBossMainController::OnWorkerDropped);
    worker->PickUp();
}

engine::Ref<RotaBossWorkerController> RotaBossMainController::FindWorkerToPickUp(engine::Vector3 screenPosition) const {
    const auto ray = CameraManager::Instance()->RayThrough(screenPosition);
    // The sphere's radius lets a press pick up a worker that it narrowly misses. Only the first
    // hit counts: if that collider belongs to no worker, nothing is picked up, even with a worker
    // behind it.
    const auto hit = engine::Physics::SphereCast(ray, _sphereCastRadius, engine::Infinity,
                                                 {_workerPickUpLayerMask, engine::Triggers::Include});
    if (!hit) return {};
    // The collider may sit on a child object of the worker.
    const auto worker = hit->Collider->GetComponentInParent<RotaBossWorkerController>();
    return worker && worker->CanBePickedUp() ? worker : nullptr;
}

void RotaBossMainController::OnDrag(engine::Vector3 screenPosition) {
    if (!_currentPickedUpWorker) return;
    const auto ray = CameraManager::Instance()->RayThrough(screenPosition);
    const auto hit =
        engine::Physics::Raycast(ray, engine::Infinity, {_validDragAreaLayerMask, engine::Triggers::Include});
    // When the finger points outside the drag area, the worker stays at its last valid point.
    if (hit) _currentPickedUpWorker->MovePickUp(hit->Point);
}

void RotaBossMainController::OnReleased(engine::Vector3 /*screenPosition*/) {
    if (!_currentPickedUpWorker) return;
    const auto worker = _currentPickedUpWorker;
    _currentPickedUpWorker = {};
    worker->Drop(true);
}

}  // namespace vantric
