/*
 * Holds transforms to a stored pose, a scale or a range by writing it again in recurring hooks,
 * over whatever others wrote in between. The stored poses are captured from the transform or taken
 * from a custom field before they are first applied. Where single axes are held, the stored
 * position is mixed with the present one, so that the free axes can still move.
 */
#include "effects/transform/keep_constraints.h"

#include "effects/transform/transform_pose.h"

namespace vantric {

ENGINE_DESCRIBE(KeepLocalPose, ENGINE_OWN(MyTransform), UseUpdate, CacheInStart, Apply)
ENGINE_DESCRIBE(KeepLocalPosition, LocalPosition)
ENGINE_DESCRIBE(KeepLocalRotation, _localRotation)
ENGINE_DESCRIBE(KeepLocalPositionPerAxis, ENGINE_OWN(Transform), CachedPosition, CachePositionInAwake, CacheX, CacheY,
                CacheZ, FixedX, FixedY, FixedZ)
ENGINE_DESCRIBE(KeepPosition, Transform, IsLocal, UseCustomPosition, CustomPosition, CachedPosition, FreezeX, FreezeY,
                FreezeZ)
ENGINE_DESCRIBE(KeepPositionAxis, ENGINE_OWN(TargetTransform), KeepX, KeepY, KeepZ)
ENGINE_DESCRIBE(KeepRotation, Transform, UseLocalRotation, UseLateUpdate, UseCustomRotation, CustomRotation)
ENGINE_DESCRIBE(KeepLossyScale, ENGINE_OWN(Transform), LossyScaleToKeep)
ENGINE_DESCRIBE(ClampLocalPositionController, ENGINE_OWN(Transform), XRange, YRange, ZRange)

void KeepLocalPose::WhenEnabled() {
    // Captures afresh at each enabling, so the pose held is the one found when last switched on.
    // With `CacheInStart` it is captured before the first frame instead, and later enablings leave
    // it alone.
    if (!CacheInStart) Capture();
}

void KeepLocalPose::BeforeFirstFrame() {
    if (CacheInStart) Capture();
}

void KeepLocalPosition::Apply() {
    // Writes only on a difference, so a transform that has not moved is left untouched.
    if (MyTransform->LocalPosition() != LocalPosition) MyTransform->SetLocalPosition(LocalPosition);
}

void KeepLocalRotation::Apply() {
    if (MyTransform->LocalRotation() != _localRotation) MyTransform->SetLocalRotation(_localRotation);
}

void KeepLocalPositionPerAxis::WhenCreated() {
    if (!CachePositionInAwake) return;
    // Axes that are not cached keep the value set in the field: with only `CacheX`, a transform at
    // (1, 2, 3) and a field of (7, 8, 9) store (1, 8, 9). These are world positions.
    CachedPosition = AxisChoice{CacheX, CacheY, CacheZ}.Mix(Transform->Position(), CachedPosition);
    Hold();
}

void KeepLocalPositionPerAxis::Hold() {
    // The choice of axes to hold is separate from the choice to cache, so an axis can be held at a
    // value set by hand.
    Transform->SetPosition(AxisChoice{FixedX, FixedY, FixedZ}.Mix(CachedPosition, Transform->Position()));
}

void KeepPosition::BeforeFirstFrame() {
    // A custom position is taken in the space that `IsLocal` selects, since the hold writes it
    // there.
    CachedPosition = UseCustomPosition ? CustomPosition : TransformPose(Transform, IsLocal).Position();
}

void KeepPosition::AfterFrame() {
    const TransformPose pose(Transform, IsLocal);
    // Reading and writing go through the same pose, so the free axes get back what they had in
    // that space.
    pose.SetPosition(AxisChoice{FreezeX, FreezeY, FreezeZ}.Mix(CachedPosition, pose.Position()));
}

void KeepPositionAxis::EachFrame() {
    TargetTransform->SetPosition(AxisChoice{KeepX, KeepY, KeepZ}.Mix(_cachedPosition, TargetTransform->Position()));
}

void KeepRotation::BeforeFirstFrame() {
    // Settled before the first frame; a later change to `CustomRotation` does not alter the
    // rotation held.
    _r = UseCustomRotation ? engine::Quaternion::Euler(CustomRotation)
                           : TransformPose(Transform, UseLocalRotation).Rotation();
}

void KeepRotation::AtChosenMoment() {
    TransformPose(Transform, UseLocalRotation).SetRotation(_r);
}

void KeepLossyScale::AfterFrame() {
    const auto parent = Transform->Parent();
    // Without a parent the local scale is the whole scale, so one stands in for the parent's.
    const engine::Vector3 parentScale = parent ? parent->LossyScale() : engine::Vector3::One;
    // Works only when the parent's scale has changed since the last write; a local scale set by
    // others in the meantime stays until then.
    if (engine::Distance(parentScale, _lastLossyScale) < engine::MinimumLength) return;
    _lastLossyScale = parentScale;
    const engine::Vector3 undoing = engine::Unscale(LossyScaleToKeep, parentScale);
    // Divides the parent's scale out: to keep 1 under a parent of 4, the local scale becomes 0.25.
    // No local scale can make up for a parent's 0, so such an axis keeps its present one.
    Transform->SetLocalScale(AxisChoice::NonZeroIn(parentScale).Mix(undoing, Transform->LocalScale()));
}

void ClampLocalPositionController::AfterFrame() {
    const engine::Vector3 position = Transform->LocalPosition();
    // Each range has its lower limit in x and its upper in y: with an `XRange` of (-2, 2), 3
    // becomes 2.
    Transform->SetLocalPosition({engine::Clamp(position.x, XRange.x, XRange.y),
                                 engine::Clamp(position.y, YRange.x, YRange.y),
                                 engine::Clamp(position.z, ZRange.x, ZRange.y)});
}

}  // namespace vantric
