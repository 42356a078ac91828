/*
 * Sets up the scene's look once, on creation, from a single number. WhenCreated turns FeatureMode
 * into a set of arguments, and ApplyVariant writes them to the colour manager, the two effect
 * objects, the ball template and the camera. The colour and camera managers must therefore be
 * available by then.
 */
#include "modes/shardvolley/shardvolley_test_video_features_manager.h"

#include "core/services/camera_manager.h"
#include "effects/colour/color_runtime_manager.h"
#include "effects/transform/path_oscillators.h"

namespace vantric {

ENGINE_DESCRIBE(ShardVolleyTestVideoFeaturesManager, FeatureMode, CDMDefault, CDMDark, CDMNonTransparent,
                CDMDarkNonTransparent, VFXBallFire, VFXGlassKnock, BallTemplate, CameraTransformRootDefault,
                CameraTransformRootShifted)

void ShardVolleyTestVideoFeaturesManager::WhenCreated() {
    switch (FeatureMode) {
        // The two flags are effects, then ball motion: variant 4 has effects and a still ball,
        // variant 1 the reverse.
        case 1: return ApplyVariant(CDMDefault, false, true, CameraTransformRootDefault);
        case 2: return ApplyVariant(CDMDark, false, false, CameraTransformRootDefault);
        case 3: return ApplyVariant(CDMDefault, false, false, CameraTransformRootShifted);
        case 4: return ApplyVariant(CDMNonTransparent, true, false, CameraTransformRootDefault);
        case 5: return ApplyVariant(CDMDarkNonTransparent, true, true, CameraTransformRootDefault);
        default: return;
    }
}

void ShardVolleyTestVideoFeaturesManager::ApplyVariant(engine::Ref<ColorDataManager> themes, bool hasEffects,
                                                       bool hasBallMotion,
                                                       engine::Ref<engine::Transform> cameraMount) const {
    ColorRuntimeManager::Instance()->ColorDataManager = themes;
    VFXBallFire->SetActive(hasEffects);
    VFXGlassKnock->SetActive(hasEffects);
    // The template has to carry a ChangeYByTime.
    BallTemplate->GetComponent<ChangeYByTime>()->SetEnabled(hasBallMotion);
    engine::Transform& camera = *CameraManager::Instance()->CameraTransform;
    camera.SetParent(cameraMount, engine::Keep::WorldPose);
    // Clearing the local pose after the change of parent puts the camera exactly on the mount; the
    // world pose kept above does not last.
    camera.SetLocalPosition(engine::Vector3::Zero);
    camera.SetLocalRotation(engine::Quaternion::Identity);
}

}  // namespace vantric
