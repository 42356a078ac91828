#pragma once

#include "core/services/input_manager_draggable.h"

namespace vantric {

enum class PanModeType { XY, XZ, YZ };
ENGINE_ENUM(PanModeType, XY, XZ, YZ)

/// Pans the camera, within limits, so that a plane through the origin stays under the finger.
class CameraDragPanController : public engine::Component {
public:
    /// Both are screen positions.
    void Drag(engine::Vector3 lastPos, engine::Vector3 currentPos);

private:
    engine::Vector3 PointUnder(engine::Vector3 screenPosition) const;

    engine::Ref<engine::Transform> _cameraTransform;
    float _dragFactor = 1;
    PanModeType _panMode = PanModeType::XZ;
    engine::Vector3 _cameraLimitsMin{-5, -5, -5};
    engine::Vector3 _cameraLimitsMax{5, 5, 5};

    ENGINE_CLASS(CameraDragPanController, engine::Component)
};

/// Feeds an input manager's drags to a CameraDragPanController.
class TestCameraDragPanController : public engine::Component {
    void WhenCreated() override;
    void HandleDrag(engine::Vector3 position);

    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputManager;
    engine::Ref<CameraDragPanController> _cameraDragPanController;

    ENGINE_CLASS(TestCameraDragPanController, engine::Component)
};

}  // namespace vantric
