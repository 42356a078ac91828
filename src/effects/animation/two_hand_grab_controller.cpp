/*
 * Turns two arm roots so that a chosen axis of each points at a grip fixed to the held object.
 * Only rotations are written, so a hand points towards its grip but need not reach it.
 */
#include "effects/animation/two_hand_grab_controller.h"

namespace vantric {

using engine::Quaternion;
using engine::Vector3;

ENGINE_DESCRIBE(TwoHandGrabController, IsUsed, TargetTransform, LeftRootTransform, LeftTipTransform, LeftLocalOffset,
                LeftRootForwardAxis, LeftLocalRotationAddition, RightRootTransform, RightTipTransform, RightLocalOffset,
                RightRootForwardAxis, RightLocalRotationAddition)

Vector3 AxisVector(Axis axis) {
    switch (axis) {
        case Axis::pX: return Vector3::Right;
        case Axis::pY: return Vector3::Up;
        case Axis::pZ: return Vector3::Forward;
        case Axis::mX: return -Vector3::Right;
        case Axis::mY: return -Vector3::Up;
        case Axis::mZ: return -Vector3::Forward;
    }
    // Reached only by a value outside the enumeration.
    return Vector3::Zero;
}

void TwoHandGrabController::AfterFrame() {
    if (!IsUsed) return;
    Aim(*LeftRootTransform, LeftLocalOffset, LeftRootForwardAxis, LeftLocalRotationAddition);
    Aim(*RightRootTransform, RightLocalOffset, RightRootForwardAxis, RightLocalRotationAddition);
}

void TwoHandGrabController::Aim(engine::Transform& root, Vector3 localOffset, Axis forwardAxis,
                                Vector3 addition) const {
    // Recomputed on each call, so the grip follows the object as it moves, turns or scales.
    const Vector3 grip = TargetTransform->TransformPoint(localOffset);
    const Quaternion look = Quaternion::LookRotation(grip - root.Position(), Vector3::Up);
    const Quaternion fix = Quaternion::FromTo(AxisVector(forwardAxis), Vector3::Forward);
    // The right-hand factor acts first: for mX, fix carries -x onto forward, then look carries
    // forward onto the direction of the grip.
    root.SetRotation(look * fix);
    // Multiplying on the right turns about the root's own aimed axes. A turn about the arm's axis
    // just rolls it; one about another axis moves it off the grip.
    root.SetLocalRotation(root.LocalRotation() * Quaternion::Euler(addition));
}

}  // namespace vantric
