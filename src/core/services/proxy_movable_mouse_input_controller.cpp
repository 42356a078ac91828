/*
 * Moves the proxy each update by how far the held pointer has travelled in the world, times Speed.
 */
#include "core/services/proxy_movable_mouse_input_controller.h"

#include "core/services/camera_manager.h"
#include "engine/input/input.h"

namespace vantric {

ENGINE_DESCRIBE(ProxyMovableMouseInputController, IProxyMovableBehaviour, Speed)

void ProxyMovableMouseInputController::CustomUpdate() {
    if (!engine::Input::IsHeld()) return;
    const engine::Vector3 position = CameraManager::Instance()->GetCurrentMousePositionZ0();
    // The frame of the press only records the position; otherwise the proxy would jump by the gap
    // since the last drag.
    if (!engine::Input::WasPressed()) _proxy->MoveBy((position - _lastWorldPosition).XY() * Speed);
    _lastWorldPosition = position;
}

}  // namespace vantric
