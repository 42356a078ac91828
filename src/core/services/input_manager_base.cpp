/*
 * Reads one touch in an update, filters it and hands it to the subclass by its phase. CustomUpdate
 * runs ReadTouch, HandleTouch and Dispatch in that order. The last touch read stays in _touch,
 * because ReadTouch needs its phase in the next frame. Setup and Resume open the gate
 * _canTrackInput; Pause, Stop and Unsetup close it.
 */
#include "core/services/input_manager_base.h"

#include "core/flow/gameplay_manager.h"
#include "core/services/current_touch.h"
#include "engine/canvas/hit_test.h"

namespace vantric {

using engine::Input;
using engine::TouchPhase;

ENGINE_DESCRIBE(GameplayBehaviourInputManagerBase, CheckPointerOverObjects, EndTouchOnPointerOverObjects,
                ShouldWaitForUpSetup, ShouldWaitForUpResume, PreventWaitingForUp)
ENGINE_DESCRIBE(InputManagerPressDown)

void GameplayBehaviourInputManagerBase::Setup() {
    BaseClass::Setup();
    _canTrackInput = true;
    if (GameplayManager::Instance()->DidSetupStateComeFromMenu()) StartRoutine("SetupCRT", SetupCRT());
}

void GameplayBehaviourInputManagerBase::Pause() {
    BaseClass::Pause();
    _canTrackInput = false;
}

void GameplayBehaviourInputManagerBase::Resume() {
    BaseClass::Resume();
    _canTrackInput = true;
    if (ShouldWaitForUpResume) _isWaitingForUp = true;
}

void GameplayBehaviourInputManagerBase::Stop() {
    BaseClass::Stop();
    _canTrackInput = false;
}

void GameplayBehaviourInputManagerBase::Unsetup(bool isQuittingGameplay) {
    BaseClass::Unsetup(isQuittingGameplay);
    _canTrackInput = false;
}

void GameplayBehaviourInputManagerBase::CustomUpdate() {
    if (!_canTrackInput) return;
    const auto touch = ReadTouch();
    _hasTouch = touch.has_value();
    if (touch) {
        _touch = *touch;
        HandleTouch();
    }
    // The flag says that a touch was read, not that it was dispatched: it is also true while a
    // release is awaited.
    OnTrackInput(_hasTouch);
}

std::optional<engine::Touch> GameplayBehaviourInputManagerBase::ReadTouch() const {
    auto touch = CurrentTouch();
    const bool isFromPointer = Input::IsHeld() || Input::WasReleased();
    if (!EndTouchOnPointerOverObjects || !isFromPointer) return touch;

    // _touch still holds the previous frame's phase here. Once that is Ended, a held pointer gives
    // no touch until a new press.
    const bool isUnderWay = _touch.Phase == TouchPhase::Began || _touch.Phase == TouchPhase::Moved;
    if (!isUnderWay && !Input::WasPressed()) return std::nullopt;
    if (Input::WasReleased()) touch->Phase = TouchPhase::Ended;
    return touch;
}

void GameplayBehaviourInputManagerBase::HandleTouch() {
    if (_isWaitingForUp) {
        // The Ended touch that clears the flag is swallowed too, so the subclass sees nothing of
        // the touch that was waited out.
        _isWaitingForUp = _touch.Phase != TouchPhase::Ended;
    } else if (!CheckPointerOverObjects || !engine::HitTest::IsPointerOverInterface()) {
        Dispatch();
    } else if (EndTouchOnPointerOverObjects) {
        // The phase is changed in _touch itself: Dispatch then reports the end, and ReadTouch
        // finds the drag finished in the next frame.
        _touch.Phase = TouchPhase::Ended;
        Dispatch();
    }
}

void GameplayBehaviourInputManagerBase::Dispatch() {
    const engine::Vector3 position = engine::ToVector3(_touch.Position);
    switch (_touch.Phase) {
        case TouchPhase::Began: return OnTouchBegan(position);
        case TouchPhase::Moved: return OnTouchMoved(position);
        case TouchPhase::Ended: return OnTouchEnded(position);
        case TouchPhase::Stationary:
        case TouchPhase::Canceled: return;
    }
}

engine::Routine GameplayBehaviourInputManagerBase::SetupCRT() {
    co_await engine::NextFrame();
    // This runs a frame after Setup, so with the option on it overrides a PreventWaitingForUp call
    // made in between.
    if (ShouldWaitForUpSetup) _isWaitingForUp = true;
}

}  // namespace vantric
