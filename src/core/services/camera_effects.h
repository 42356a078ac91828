#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/render/camera.h"

namespace vantric {

/// Sets a camera's near clip plane on request.
class SetCameraNearPlaneEffect : public engine::Component {
public:
    /// The main camera when left empty.
    engine::Ref<engine::Camera> Camera;
    float NearClipPlaneValue = 0.3f;

    void Execute();

    ENGINE_CLASS(SetCameraNearPlaneEffect, engine::Component)
};

/// Holds a camera rig's place in the list of gameplay components, and does nothing itself.
class CustomFollowCameraController : public GameplayBehaviourBase {
public:
    void Setup() override {}
    void Unsetup(bool /*isQuittingGameplay*/) override {}

    ENGINE_CLASS(CustomFollowCameraController, GameplayBehaviourBase)
};

}  // namespace vantric
