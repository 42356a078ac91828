/*
 * Takes the camera from CameraManager when the component is enabled; one already set is kept.
 */
#include "ui/views/world_space_assign_camera.h"

#include "core/services/camera_manager.h"

namespace vantric {

ENGINE_DESCRIBE(WorldSpaceAssignCamera, ENGINE_OWN(Canvas))

void WorldSpaceAssignCamera::WhenEnabled() {
    if (!Canvas->Camera) Canvas->Camera = CameraManager::Instance()->Camera;
}

}  // namespace vantric
