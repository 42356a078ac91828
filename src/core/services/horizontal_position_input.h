#pragma once

#include "engine/engine.h"

namespace vantric {

/// An angle in degrees that sideways drags and the keyboard change, within limits.
class HorizontalPositionInput : public engine::Component {
public:
    engine::Vector2 MinMaxXLimits{-1000, 1000};
    bool UseKeyboardAxisRaw = false;
    float CurrentValue = 0;
    float InitialValue = 0;
    float Speed = 1;
    /// For each pixel.
    float TouchInputSpeed = 1;
    /// For each second.
    float KeyboardInputSpeed = 100;
    bool CanUseInput = true;

    void ResetPosition() { CurrentValue = InitialValue; }

private:
    void EachFrame() override;
    void EachPhysicsStep() override;
    void ChangeBy(float amount);

    engine::Vector3 _lastMousePosition;
    float _axis = 0;

    ENGINE_CLASS(HorizontalPositionInput, engine::Component)
};

}  // namespace vantric
