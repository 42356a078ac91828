#pragma once

#include "core/services/input_manager_base.h"
#include "core/services/joystick_controller.h"
#include "engine/canvas/rect_transform.h"

namespace vantric {

/// An on-screen joystick that shows up where the finger lands. Its graphics should take no hits, unless
/// `CheckPointerOverObjects` is off.
class GameplayBehaviourInputManagerJoystick : public GameplayBehaviourInputManagerBase {
public:
    engine::Ref<JoystickController> Joystick;
    /// Shown while the joystick is in use.
    engine::Ref<engine::SceneObject> JoystickRoot;
    engine::Ref<engine::RectTransform> JoystickBaseTransform;
    bool UseJoystickAnywhereOnScreen = true;
    bool KeepJoystickVisibleInGameplay = false;
    bool ResetJoystickRootOnTouchEnd = false;
    bool CanUseInput = true;

    /// The knob's `DeltaOffset`, whose x is negative to the right.
    SafeEvent<engine::Vector2> OnJoystickDeltaChanged;
    SafeEvent<> OnJoystickReleased;

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

    void HideJoystick();
    /// On an overlay the screen and the world are one, so the flag makes no difference.
    void SetBaseTransformPosition(engine::Vector3 position, bool isScreenSpace);
    engine::Vector3 GetBaseTransformPosition() const { return JoystickBaseTransform->Position(); }

protected:
    void BeforeFirstFrame() override;
    void OnTouchBegan(engine::Vector3 position) override;
    void OnTouchMoved(engine::Vector3 position) override;
    void OnTouchEnded(engine::Vector3 position) override;
    virtual void OnJoystickMove(engine::Vector2 moveDelta) { OnJoystickDeltaChanged.Invoke(moveDelta); }

private:
    void ReportCentred();
    void ReturnBaseIfWanted();

    engine::Vector3 _joystickBaseTranformInitialPosition;

    ENGINE_CLASS(GameplayBehaviourInputManagerJoystick, GameplayBehaviourInputManagerBase)
};

}  // namespace vantric
