#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/render/camera.h"

namespace vantric {

/// Something whose speed a CameraFovBySpeed follows.
class FovSpeedEntityMono : public engine::Component {
public:
    virtual float GetFovMinSpeed() = 0;
    virtual float GetFovMaxSpeed() = 0;
    virtual float GetFovCurrentSpeed() = 0;

    ENGINE_CLASS(FovSpeedEntityMono, engine::Component)
};

/// Widens the field of view with an entity's speed, between set-up and unset-up.
class CameraFovBySpeed : public GameplayBehaviourBase {
public:
    /// The CameraManager's when left empty.
    engine::Ref<engine::Camera> FovCamera;
    float DefaultFov = 60;
    float MaxFov = 75;
    float TargetFov = 60;
    float FovLerpSpeed = 5;
    // Taken from the entity when enabled.
    float StartFovSpeed = 1;
    float MaxFovSpeed = 10;
    engine::Ref<FovSpeedEntityMono> FovSpeedEntity;
    bool CanUpdate = false;

    void Setup() override { Reset(true); }
    void Unsetup(bool /*isQuittingGameplay*/) override { Reset(false); }
    void UpdateFov();

protected:
    void WhenEnabled() override;

private:
    void EachPhysicsStep() override;
    void Reset(bool canUpdate);

    ENGINE_CLASS(CameraFovBySpeed, GameplayBehaviourBase)
};

}  // namespace vantric
