#pragma once

#include "effects/transform/sine_oscillators.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/guides.h"

namespace vantric {

/// Sways a kinematic body along an axis in the physics steps, or a transform in the frames.
class SinePositionPhysics : public SineOscillator {
public:
    bool UseTransform = true;
    engine::Vector3 Axis = engine::Vector3::Right;
    /// Measures the offsets from the world's origin on the axes that `Axis` has a part in.
    bool IsOffsetAbsolute = true;
    float MinOffset = 0;
    float MaxOffset = 5;
    engine::Vector3 InitialPosition;

private:
    void WhenEnabled() override;
    void EachPhysicsStep() override;
    void EachFrame() override;
    engine::Vector3 SwayedPosition() const { return InitialPosition + Axis * Swing(MinOffset, MaxOffset); }

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Transform> _transform;

    ENGINE_CLASS(SinePositionPhysics, SineOscillator)
};

/// Bobs a kinematic body above the place where it was enabled.
class SineUpDownPhysics : public engine::Component, public engine::GuideSource {
public:
    engine::Ref<engine::Rigidbody> RB;
    engine::Vector3 InitialPosition;
    float MinYOffset = 0;
    float MaxYOffset = 5;
    /// Cycles per second, in spite of its name.
    float Period = 1;
    bool ResetPositionOnDisable = false;

private:
    void DrawGuides(bool isSelected) override;
    void WhenEnabled() override { InitialPosition = RB->Position(); }
    void EachPhysicsStep() override;
    void WhenDisabled() override;

    ENGINE_CLASS(SineUpDownPhysics, engine::Component)
};

}  // namespace vantric
