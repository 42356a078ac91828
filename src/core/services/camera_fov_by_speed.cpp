/*
 * Each physics step maps the entity's speed to a target field of view and eases the camera towards
 * it. Enabling has to come before Setup or Unsetup when the camera is left empty, because both
 * write to it.
 */
#include "core/services/camera_fov_by_speed.h"

#include "core/services/camera_manager.h"

namespace vantric {

ENGINE_DESCRIBE(FovSpeedEntityMono, GetFovMinSpeed, GetFovMaxSpeed, GetFovCurrentSpeed)
ENGINE_DESCRIBE(CameraFovBySpeed, FovCamera, DefaultFov, MaxFov, TargetFov, FovLerpSpeed, StartFovSpeed, MaxFovSpeed,
                FovSpeedEntity, CanUpdate, UpdateFov)

void CameraFovBySpeed::WhenEnabled() {
    if (!FovCamera) FovCamera = CameraManager::Instance()->Camera;
    StartFovSpeed = FovSpeedEntity->GetFovMinSpeed();
    MaxFovSpeed = FovSpeedEntity->GetFovMaxSpeed();
    TargetFov = DefaultFov;
}

void CameraFovBySpeed::EachPhysicsStep() {
    if (CanUpdate) UpdateFov();
}

void CameraFovBySpeed::UpdateFov() {
    // With speeds from 1 to 10 and views from 60 to 75, a speed of 5.5 gives 0.5 and a target of
    // 67.5.
    const float widening = engine::InverseLerp(StartFovSpeed, MaxFovSpeed, FovSpeedEntity->GetFovCurrentSpeed());
    TargetFov = engine::Lerp(DefaultFov, MaxFov, widening);
    // Closes a share of the remaining gap: a step of 0.02 at speed 5 covers a tenth of it.
    FovCamera->FieldOfView = engine::Lerp(FovCamera->FieldOfView, TargetFov, engine::Time::Step() * FovLerpSpeed);
}

void CameraFovBySpeed::Reset(bool canUpdate) {
    CanUpdate = canUpdate;
    TargetFov = DefaultFov;
    FovCamera->FieldOfView = DefaultFov;
}

}  // namespace vantric
