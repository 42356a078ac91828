#pragma once

#include "core/flow/gameplay_behaviour_base.h"

namespace vantric {

/// The race's camera rig: it follows the player and turns after it, and pulls back as the player grows.
class PaunchRallyCameraController : public GameplayBehaviourBaseUpdateable {
public:
    /// Placed on the target and turned after it. Its frame also turns the joystick into steering.
    engine::Ref<engine::Transform> CameraFollowRoot;
    /// The camera's offset inside the rig.
    engine::Ref<engine::Transform> CameraZoomTransform;
    // The zoom transform's local position at zoom 0 and at zoom 1; other zooms lie on the line through both.
    engine::Vector3 CameraZoomMin;
    engine::Vector3 CameraZoomMax;
    /// Per second.
    float ZoomSpeed = 1;
    engine::Ref<engine::Transform> Target;
    /// Degrees per second.
    float MaxYRotationSpeed = 360;
    /// A factor on the turning speed, by the difference in heading over 180 degrees.
    engine::Curve RotationSpeedByAngleOffset = engine::Curve::Constant(1);

    float ZoomFactor() const { return _zoomFactor; }
    void SetZoomFactor(float zoom) { _zoomFactor = zoom; }
    float CurrentZoom() const { return _currentZoom; }

    void Setup() override;
    void CustomUpdate() override;
    /// Faces the target's heading and stands on it at once.
    void Snap();

private:
    void Follow();
    void Zoom();

    float _zoomFactor = 0;
    float _currentZoom = 0;

    ENGINE_CLASS(PaunchRallyCameraController, GameplayBehaviourBaseUpdateable)
};

}  // namespace vantric
