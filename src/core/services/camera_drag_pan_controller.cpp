/*
 * Each drag step casts the old and the new finger position onto an axis plane through the origin
 * and moves the camera by the difference between the two points. The test component supplies those
 * positions from an input manager.
 */
#include "core/services/camera_drag_pan_controller.h"

#include "core/services/camera_manager.h"
#include "core/util/axis_plane.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(CameraDragPanController, _cameraTransform, _dragFactor, _panMode, _cameraLimitsMin, _cameraLimitsMax,
                Drag)
ENGINE_DESCRIBE(TestCameraDragPanController, _inputManager, _cameraDragPanController)

void CameraDragPanController::Drag(Vector3 lastPos, Vector3 currentPos) {
    // Both points are taken before the camera moves. If the finger goes from x = 1 to x = 3 on the
    // plane, a factor of 1 moves the camera by -2, which brings the grabbed point back under the
    // finger.
    const Vector3 wanted = _cameraTransform->Position() + (PointUnder(lastPos) - PointUnder(currentPos)) * _dragFactor;
    // The limits bound all three axes, including the one that panning leaves alone.
    _cameraTransform->SetPosition(engine::Min(engine::Max(wanted, _cameraLimitsMin), _cameraLimitsMax));
}

Vector3 CameraDragPanController::PointUnder(Vector3 screenPosition) const {
    const engine::Ray ray = CameraManager::Instance()->RayThrough(screenPosition);
    switch (_panMode) {
        case PanModeType::XY: return PointOnAxisPlane(ray, AxisZ, 0);
        case PanModeType::XZ: return PointOnAxisPlane(ray, AxisY, 0);
        case PanModeType::YZ: return PointOnAxisPlane(ray, AxisX, 0);
    }
    return ray.Origin;
}

void TestCameraDragPanController::WhenCreated() {
    _inputManager->OnDragChangedNewPosition.AddListener(this, &TestCameraDragPanController::HandleDrag);
}

void TestCameraDragPanController::HandleDrag(Vector3 position) {
    _cameraDragPanController->Drag(_inputManager->PreviousDraggedPosition(), position);
}

}  // namespace vantric
