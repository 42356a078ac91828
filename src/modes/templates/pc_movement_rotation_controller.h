#pragma once

#include "engine/engine.h"

namespace vantric {

/// A free-flight camera for looking round scenes on a desktop: W, A, S, D, Q and E fly, the left shift boosts, space
/// keeps the height, and the pointer turns the view while the secondary button is held.
class PCMovementRotationController : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetTransform;
    bool RightClickMustBeDown = true;
    /// Units per second.
    float MainSpeed = 10;
    /// Boost growth per second held.
    float ShiftAdd = 25;
    /// The largest boosted speed on each axis.
    float MaxShift = 100;
    /// Degrees per pixel.
    float CamSensitivity = 0.25f;

private:
    void EachFrame() override;
    void Turn();
    engine::Vector3 KeyInput() const;
    engine::Vector3 Velocity(engine::Vector3 input);

    engine::Vector3 _lastMousePosition{255, 255, 255};
    float _totalShiftTime = 1;

    ENGINE_CLASS(PCMovementRotationController, engine::Component)
};

/// Stops the game's time while it is enabled, for trying things out in a still scene.
class TimeScaleTest : public engine::Component {
private:
    void WhenEnabled() override { engine::Time::SetScale(0); }

    ENGINE_CLASS(TimeScaleTest, engine::Component)
};

}  // namespace vantric
