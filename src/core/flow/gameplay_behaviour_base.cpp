/*
 * Gates a per-frame CustomUpdate behind one flag, which set-up raises, at once or a frame later,
 * and stopping or unsetting clears. A pause can clear the flag, disable the component, do both or
 * do neither, by two separate options. The composite passes lifecycle calls on to its children in
 * list order, and reaches their CustomUpdate through its own.
 */
#include "core/flow/gameplay_behaviour_base.h"

namespace vantric {

ENGINE_DESCRIBE(GameplayBehaviourBase, Setup, Pause, Resume, Stop, Unsetup)
ENGINE_DESCRIBE(GameplayBehaviourBaseUpdateable, ChangeInPause, DisableInPause, IsSelfUpdating, WaitFrameBeforeUpdating,
                IsUpdatingInGameplay, CustomUpdate)
ENGINE_DESCRIBE(GameplayBehaviourBaseUpdateableComposite, AllowSelfUpdate, GameplayBehaviourList)

void GameplayBehaviourBaseUpdateable::Setup() {
    SetEnabledIfManaged(true);
    if (WaitFrameBeforeUpdating) {
        // The flag stays down for the rest of this frame, so EachFrame does not call CustomUpdate
        // until the wait is over.
        StartRoutine("UpdateCRT", UpdateCRT());
    } else {
        _isUpdatingInGameplay = true;
    }
}

void GameplayBehaviourBaseUpdateable::Pause() {
    if (ChangeInPause) _isUpdatingInGameplay = false;
    SetEnabledIfManaged(false);
}

void GameplayBehaviourBaseUpdateable::Resume() {
    if (ChangeInPause) _isUpdatingInGameplay = true;
    SetEnabledIfManaged(true);
}

void GameplayBehaviourBaseUpdateable::BeforeFirstFrame() {
    SetEnabledIfManaged(false);
}

void GameplayBehaviourBaseUpdateable::EachFrame() {
    if (_isUpdatingInGameplay && IsSelfUpdating) CustomUpdate();
}

void GameplayBehaviourBaseUpdateable::EndUpdating() {
    // Cancels a wait still pending from Setup, which would otherwise raise the flag again after
    // the stop.
    StopRoutine("UpdateCRT");
    _isUpdatingInGameplay = false;
    SetEnabledIfManaged(false);
}

void GameplayBehaviourBaseUpdateable::SetEnabledIfManaged(bool isEnabled) {
    if (DisableInPause) SetEnabled(isEnabled);
}

engine::Routine GameplayBehaviourBaseUpdateable::UpdateCRT() {
    co_await engine::NextFrame();
    _isUpdatingInGameplay = true;
}

void GameplayBehaviourBaseUpdateableComposite::Setup() {
    BaseClass::Setup();
    // A call through a pointer to member is still virtual, so each child runs its own override.
    CallOnEach(GameplayBehaviourList, &BaseClass::Setup);
}

void GameplayBehaviourBaseUpdateableComposite::Pause() {
    CallOnEach(GameplayBehaviourList, &BaseClass::Pause);
}

void GameplayBehaviourBaseUpdateableComposite::Resume() {
    CallOnEach(GameplayBehaviourList, &BaseClass::Resume);
}

void GameplayBehaviourBaseUpdateableComposite::Stop() {
    BaseClass::Stop();
    CallOnEach(GameplayBehaviourList, &BaseClass::Stop);
}

void GameplayBehaviourBaseUpdateableComposite::Unsetup(bool isQuittingGameplay) {
    BaseClass::Unsetup(isQuittingGameplay);
    CallOnEach(GameplayBehaviourList, &BaseClass::Unsetup, isQuittingGameplay);
}

void GameplayBehaviourBaseUpdateableComposite::CustomUpdate() {
    CallOnEach(GameplayBehaviourList, &BaseClass::CustomUpdate);
}

void GameplayBehaviourBaseUpdateableComposite::EachFrame() {
    // With AllowSelfUpdate off, the children update only when something else calls CustomUpdate,
    // as a state machine does for its current state.
    if (AllowSelfUpdate) BaseClass::EachFrame();
}

}  // namespace vantric
