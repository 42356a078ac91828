/*
 * Places, shows and hides an on-screen joystick according to the touches that the base class
 * dispatches. A press sets the knob's centre, moves pull the knob through JoystickController, and
 * the resulting DeltaOffset goes out through OnJoystickMove. An accepted release, Stop and Unsetup
 * all report a zero offset, so listeners are not left with the last direction.
 */
#include "core/services/input_manager_joystick.h"

namespace vantric {

ENGINE_DESCRIBE(GameplayBehaviourInputManagerJoystick, Joystick, JoystickRoot, JoystickBaseTransform,
                UseJoystickAnywhereOnScreen, KeepJoystickVisibleInGameplay, ResetJoystickRootOnTouchEnd, CanUseInput,
                HideJoystick, SetBaseTransformPosition, GetBaseTransformPosition)

void GameplayBehaviourInputManagerJoystick::BeforeFirstFrame() {
    BaseClass::BeforeFirstFrame();
    _joystickBaseTranformInitialPosition = GetBaseTransformPosition();
}

void GameplayBehaviourInputManagerJoystick::Setup() {
    BaseClass::Setup();
    JoystickRoot->SetActive(KeepJoystickVisibleInGameplay);
}

void GameplayBehaviourInputManagerJoystick::Stop() {
    BaseClass::Stop();
    HideJoystick();
    ReturnBaseIfWanted();
}

void GameplayBehaviourInputManagerJoystick::Unsetup(bool isQuittingGameplay) {
    BaseClass::Unsetup(isQuittingGameplay);
    HideJoystick();
    ReturnBaseIfWanted();
}

void GameplayBehaviourInputManagerJoystick::HideJoystick() {
    JoystickRoot->SetActive(false);
    ReportCentred();
}

void GameplayBehaviourInputManagerJoystick::SetBaseTransformPosition(engine::Vector3 position, bool) {
    JoystickBaseTransform->SetPosition(position);
}

void GameplayBehaviourInputManagerJoystick::OnTouchBegan(engine::Vector3 position) {
    if (!CanUseInput) return;
    if (UseJoystickAnywhereOnScreen) JoystickBaseTransform->SetPosition(position);
    if (!KeepJoystickVisibleInGameplay) JoystickRoot->SetActive(true);
    // Has to follow the move of the base, which carries the knob along as its child. With the old
    // centre, CustomDrag would measure the pull from where the base stood before.
    Joystick->CachePosition();
}

void GameplayBehaviourInputManagerJoystick::OnTouchMoved(engine::Vector3 position) {
    // If HideJoystick is called during a touch, the rest of that drag is ignored.
    if (!CanUseInput || !JoystickRoot->IsActiveInHierarchy()) return;
    Joystick->CustomDrag(position.XY());
    if (Joystick->DeltaOffset != engine::Vector2::Zero) OnJoystickMove(Joystick->DeltaOffset);
}

void GameplayBehaviourInputManagerJoystick::OnTouchEnded(engine::Vector3) {
    if (!CanUseInput) return;
    if (KeepJoystickVisibleInGameplay) {
        // The knob goes back before the base does, since ResetDrag sets it to the cached screen
        // position. After the base had moved, that would leave the knob at the old place. The
        // hiding branch needs no such call, as JoystickController recentres its knob when
        // disabled.
        Joystick->ResetDrag();
        ReportCentred();
        ReturnBaseIfWanted();
    } else {
        HideJoystick();
    }
    OnJoystickReleased.Invoke();
}

void GameplayBehaviourInputManagerJoystick::ReportCentred() {
    Joystick->DeltaOffset = engine::Vector2::Zero;
    OnJoystickMove(engine::Vector2::Zero);
}

void GameplayBehaviourInputManagerJoystick::ReturnBaseIfWanted() {
    if (ResetJoystickRootOnTouchEnd) JoystickBaseTransform->SetPosition(_joystickBaseTranformInitialPosition);
}

}  // namespace vantric
