#pragma once

#include "engine/engine.h"

namespace vantric {

/// An axis of a transform, either way.
enum class Axis { pX, pY, pZ, mX, mY, mZ };
ENGINE_ENUM(Axis, pX, pY, pZ, mX, mY, mZ)

/// The unit vector along the axis.
engine::Vector3 AxisVector(Axis axis);

/// Aims two arm roots at grip points on a held object, after the animation has placed the arms.
class TwoHandGrabController : public engine::Component {
public:
    bool IsUsed = false;
    engine::Ref<engine::Transform> TargetTransform;

    engine::Ref<engine::Transform> LeftRootTransform;
    /// The hand; aiming does not need it.
    engine::Ref<engine::Transform> LeftTipTransform;
    /// The grip, in the held object's space.
    engine::Vector3 LeftLocalOffset{-0.25f, 0, 0};
    /// The root's axis that runs along the arm.
    Axis LeftRootForwardAxis = Axis::mX;
    /// Euler degrees, added in the root's own space after aiming.
    engine::Vector3 LeftLocalRotationAddition;

    engine::Ref<engine::Transform> RightRootTransform;
    engine::Ref<engine::Transform> RightTipTransform;
    engine::Vector3 RightLocalOffset{-0.25f, 0, 0};
    Axis RightRootForwardAxis = Axis::mX;
    engine::Vector3 RightLocalRotationAddition;

private:
    void AfterFrame() override;
    void Aim(engine::Transform& root, engine::Vector3 localOffset, Axis forwardAxis, engine::Vector3 addition) const;

    ENGINE_CLASS(TwoHandGrabController, engine::Component)
};

}  // namespace vantric
