#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "core/services/singleton_mono.h"
#include "engine/render/camera.h"

namespace vantric {

/// Builds each level from its template, clears it away again, and shakes the camera for every impact in between.
class Vorplunch_Core : public SingletonMono<Vorplunch_Core, GameplayBehaviourBase> {
public:
    engine::Ref<engine::Camera> Camera;
    /// The monster enters itself here when it starts.
    engine::Ref<engine::Transform> Player;
    // Both are shown when a won level is cleared away.
    engine::Ref<engine::SceneObject> menuObject;
    engine::Ref<engine::SceneObject> newMenuPanel;

    /// After a win, unless it is a retry, the level is built only once CanSetUp has been set.
    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;

    /// Replaces a running shake. Each jolt lasts until the monster next places the camera.
    void CameraShake(float duration, float magnitude);

private:
    void BeforeFirstFrame() override;
    void BuildLevel();
    engine::Routine WaitToSetUp();
    engine::Routine CameraShakeCRT();

    engine::Ref<engine::SceneObject> _lvlPrefab;
    engine::Ref<engine::Transform> _cameraTrans;
    // The camera's pose in the menu.
    engine::Vector3 _cameraPos;
    engine::Vector3 _cameraRot;
    float _duration = 0;
    float _magnitude = 0;
    engine::RoutineHandle _cameraShakeCRT;

    ENGINE_CLASS(Vorplunch_Core, GameplayBehaviourBase)
};

}  // namespace vantric
