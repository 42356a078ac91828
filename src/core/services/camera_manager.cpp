/*
 * Finds the gameplay camera once and converts between screen and world through it. Instance runs
 * Setup on the manager it first finds, so callers can use the camera without waiting for a hook of
 * the manager. The conversions read the camera unchecked and need one to exist.
 */
#include "core/services/camera_manager.h"

#include "core/util/axis_plane.h"
#include "engine/input/input.h"

namespace vantric {

ENGINE_DESCRIBE(CameraManager, Instance, Camera, CameraTransform, Setup, ScreenToWorldPosition, GetZ0WorldPosition,
                GetCurrentMousePositionZ0, GetHorizontalScreenBorders, GetVerticalScreenBorders)

engine::Ref<CameraManager> CameraManager::Instance() {
    return InstancePreparedBy(&CameraManager::Setup);
}

// Fills only what is still empty, so references set beforehand are kept and another call does no
// harm.
void CameraManager::Setup() {
    if (!Camera) Camera = engine::Camera::Main();
    // A look-up from a created hook can come before any camera runs.
    if (!Camera) Camera = engine::FindFirst<engine::Camera>();
    // If neither look-up found a camera, the transform stays empty too.
    if (!CameraTransform && Camera) CameraTransform = Camera->GetTransform();
}

engine::Vector3 CameraManager::ScreenToWorldPosition(engine::Vector3 screenPosition) const {
    return Camera->ScreenToWorldPoint(screenPosition);
}

engine::Ray CameraManager::RayThrough(engine::Vector3 screenPosition) const {
    return Camera->ScreenPointToRay(screenPosition.XY());
}

engine::Vector3 CameraManager::GetZ0WorldPosition(engine::Vector3 screenPosition) const {
    return PointOnAxisPlane(RayThrough(screenPosition), AxisZ, 0);
}

engine::Vector3 CameraManager::GetCurrentMousePositionZ0() const {
    return GetZ0WorldPosition(engine::ToVector3(engine::Input::PointerPosition()));
}

engine::Vector2 CameraManager::GetHorizontalScreenBorders() const {
    // Vertical borders of -5 and 5 with an aspect of 1.6 give -8 and 8.
    return GetVerticalScreenBorders() * Camera->Aspect();
}

engine::Vector2 CameraManager::GetVerticalScreenBorders() const {
    // The size is half the view's height. The borders are measured from the view's centre, so the
    // camera's position is not in them.
    return {-Camera->OrthographicSize, Camera->OrthographicSize};
}

}  // namespace vantric
