#pragma once

#include "engine/engine.h"

namespace vantric {

/// SlideKing's follow camera: it keeps a focus point near the car, turns its heading towards the way the focus
/// travels, and stays at a fixed distance behind that focus.
class SlideKingCameraMovement : public engine::Component {
public:
    engine::Ref<engine::Transform> ObjectToFollow;

    /// Waits, then a frame, and does nothing else.
    engine::Routine WaitForStart(float sec);

private:
    void BeforeFirstFrame() override;
    void AfterFrame() override;
    void MoveFocus();
    /// Answers whether the heading was updated.
    bool TurnHeading();
    engine::Quaternion ClampedRotation();

    float _distance = 5;
    /// The share of the gap between focus and car that is left after a second.
    float _focusCentering = 0.5f;
    /// 0 or less: the focus is the car.
    float _focusRadius = 1;
    /// Degrees per second.
    float _rotationSpeed = 0;
    float _minVerticalAngle = 10;
    float _maxVerticalAngle = 45;
    /// Degrees near alignment, and near the opposite heading, within which turning slows down.
    float _alignSmoothRange = 0;
    engine::Vector3 _focusPoint;
    engine::Vector3 _previousFocusPoint;
    /// Pitch and heading, degrees.
    engine::Vector2 _orbitAngles{45, 0};
    float _heightModifier = 0;

    ENGINE_CLASS(SlideKingCameraMovement, engine::Component)
};

}  // namespace vantric
