/*
 * Copies positions and rotations from a source onto a target, each component in its own hook: in
 * the frame, late in it or in the physics step. No state is kept between copies, so the target
 * takes the source's present values without offset or smoothing, and whatever else writes the
 * copied parts is overwritten at the next copy.
 */
#include "effects/transform/follow_constraints.h"

#include "effects/transform/transform_pose.h"

namespace vantric {

namespace {

AxisChoice ChoiceOf(TransformFollowRigidbody::FollowAxes axes) {
    using enum TransformFollowRigidbody::FollowAxes;
    // Each axis lists the choices that contain it: XZ sets X and Z and leaves Y out.
    return {.X = axes == X || axes == XY || axes == XZ || axes == XYZ,
            .Y = axes == Y || axes == XY || axes == YZ || axes == XYZ,
            .Z = axes == Z || axes == XZ || axes == YZ || axes == XYZ};
}

}  // namespace

ENGINE_DESCRIBE(SyncTransformController, Source, Target, SyncPosition, SyncRotation)
ENGINE_DESCRIBE(LateUpdateSyncTransformRotateController, Source, Target, UpdateRotation, UpdatePosition, IsLocal)
ENGINE_DESCRIBE(CopyTransformPositionAndRotation, _transform)
ENGINE_DESCRIBE(TransformFollowRigidbody, MyTransform, RBTarget, CurrentFollowAxes)

void SyncTransformController::EachFrame() {
    if (!Source || !Target) return;
    if (SyncPosition) Target->SetPosition(Source->Position());
    if (SyncRotation) Target->SetRotation(Source->Rotation());
}

void LateUpdateSyncTransformRotateController::AfterFrame() {
    // One flag sets the space for both ends. In local mode the target gets the same values
    // relative to its own parent, wherever the two parents stand.
    if (UpdateRotation) TransformPose(Target, IsLocal).SetRotation(TransformPose(Source, IsLocal).Rotation());
    if (UpdatePosition) TransformPose(Target, IsLocal).SetPosition(TransformPose(Source, IsLocal).Position());
}

void CopyTransformPositionAndRotation::AfterFrame() {
    GetTransform().SetPositionAndRotation(_transform->Position(), _transform->Rotation());
}

void TransformFollowRigidbody::EachPhysicsStep() {
    // Axes left out keep their own value: with Z, a body at (1, 2, 3) and a transform at (7, 8, 9)
    // give (7, 8, 3).
    MyTransform->SetPosition(ChoiceOf(CurrentFollowAxes).Mix(RBTarget->Position(), MyTransform->Position()));
}

}  // namespace vantric
