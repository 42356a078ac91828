/*
 * Small components that each write a transform at one moment: two when called, one before the
 * first frame and one at every enabling. The setters replace the value, while the camera scaling
 * and the turn build on what they find.
 */
#include "effects/transform/pose_setters.h"

#include "core/services/camera_manager.h"
#include "effects/transform/transform_pose.h"
#include "effects/transform/waves.h"

namespace vantric {

ENGINE_DESCRIBE(EffectSetTransformPosition, ENGINE_OWN(TransformToSet), PositionToSet, IsLocalPosition, Execute)
ENGINE_DESCRIBE(SetTransformScale, ENGINE_OWN(Transform), CustomScale, ENGINE_OVERLOAD(SetScale),
                ENGINE_OVERLOAD(SetScale, engine::Vector3))
ENGINE_DESCRIBE(ScaleTransformByCameraOrthoSize, TransformToScale, ReferenceOrthoSizeForDefaultScale)
ENGINE_DESCRIBE(ObjectInitialRotationByPosition, SourcePositionScale, TargetRotationOffsetScale,
                QuantizeSourceMagnitude)

void EffectSetTransformPosition::Execute() {
    if (TransformToSet) TransformPose(TransformToSet, IsLocalPosition).SetPosition(PositionToSet);
}

void ScaleTransformByCameraOrthoSize::BeforeFirstFrame() {
    // With a camera size of 30 against the reference of 20, the factor is 1.5. The camera manager
    // must exist by now, and a later zoom is not followed.
    const float zoom = CameraManager::Instance()->Camera->OrthographicSize / ReferenceOrthoSizeForDefaultScale;
    TransformToScale->SetLocalScale(TransformToScale->LocalScale() * zoom);
}

void ObjectInitialRotationByPosition::WhenEnabled() {
    const float phase = PhaseAt(GetTransform().Position(), SourcePositionScale);
    // With the default offset, a phase of 2.7 turns the object by 243 degrees, or by 180 when
    // quantized.
    GetTransform().Rotate(TargetRotationOffsetScale * (QuantizeSourceMagnitude ? std::floor(phase) : phase));
}

}  // namespace vantric
