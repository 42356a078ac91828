#pragma once

#include "effects/colour/color_data.h"

namespace vantric {

/// Puts the scene into one of five presentation variants when it starts: themes, effects, ball motion and camera.
class ShardVolleyTestVideoFeaturesManager : public engine::Component {
public:
    /// 1 to 5; any other value leaves the scene as it is.
    int FeatureMode = 1;
    // Theme lists.
    engine::Ref<ColorDataManager> CDMDefault;
    engine::Ref<ColorDataManager> CDMDark;
    engine::Ref<ColorDataManager> CDMNonTransparent;
    engine::Ref<ColorDataManager> CDMDarkNonTransparent;
    engine::Ref<engine::SceneObject> VFXBallFire;
    engine::Ref<engine::SceneObject> VFXGlassKnock;
    engine::Ref<engine::SceneObject> BallTemplate;
    // Camera mounts.
    engine::Ref<engine::Transform> CameraTransformRootDefault;
    engine::Ref<engine::Transform> CameraTransformRootShifted;

private:
    void WhenCreated() override;
    void ApplyVariant(engine::Ref<ColorDataManager> themes, bool hasEffects, bool hasBallMotion,
                      engine::Ref<engine::Transform> cameraMount) const;

    ENGINE_CLASS(ShardVolleyTestVideoFeaturesManager, engine::Component)
};

}  // namespace vantric
