/*
 * Sets a camera's near clip plane when asked, and keeps the main camera it looked up for later
 * calls.
 */
#include "core/services/camera_effects.h"

namespace vantric {

ENGINE_DESCRIBE(SetCameraNearPlaneEffect, Camera, NearClipPlaneValue, Execute)
ENGINE_DESCRIBE(CustomFollowCameraController)

void SetCameraNearPlaneEffect::Execute() {
    if (!Camera) Camera = engine::Camera::Main();
    Camera->NearClip = NearClipPlaneValue;
}

}  // namespace vantric
