/*
 * Keeps one current state and passes pausing, stopping and frame updates to that state alone.
 * Set-up enters InitialState through ChangeToState, which ends the old state, starts the new one
 * and then tells the listeners. Unsetup differs in reaching the whole list, and it leaves no state
 * current.
 */
#include "core/flow/gameplay_behaviour_base_state_machine.h"

namespace vantric {

ENGINE_DESCRIBE(GameplayBehaviourBaseStateMachine, InitialState, StateList, CurrentState, CustomSetup, ChangeToState,
                ChangeToStateWithID, ChangeToNextState)

void GameplayBehaviourBaseStateMachine::Setup() {
    BaseClass::Setup();
    CustomSetup();
}

void GameplayBehaviourBaseStateMachine::Pause() {
    BaseClass::Pause();
    if (CurrentState) CurrentState->Pause();
}

void GameplayBehaviourBaseStateMachine::Resume() {
    BaseClass::Resume();
    if (CurrentState) CurrentState->Resume();
}

void GameplayBehaviourBaseStateMachine::Stop() {
    BaseClass::Stop();
    if (CurrentState) CurrentState->Stop();
}

void GameplayBehaviourBaseStateMachine::Unsetup(bool isQuittingGameplay) {
    BaseClass::Unsetup(isQuittingGameplay);
    CallOnEach(StateList, &GameplayBehaviourBaseState::Unsetup, isQuittingGameplay);
    // Clears the current state for the next level; if it stayed and were InitialState, the next
    // Setup would log a change to the same state.
    ChangeToState(nullptr);
}

void GameplayBehaviourBaseStateMachine::CustomUpdate() {
    if (CurrentState) CurrentState->CustomUpdate();
}

void GameplayBehaviourBaseStateMachine::ChangeToState(engine::Ref<GameplayBehaviourBaseState> state) {
    if (state && state == CurrentState) {
        engine::Log::Error(
            "GameplayBehaviourBaseStateMachine - Changing to the same state " + engine::Quoted(state->ID), this);
    }
    if (CurrentState) CurrentState->EndState();
    // Assigned before StartState, so code that runs during the start already sees the new state as
    // current.
    CurrentState = state;
    if (state) state->StartState();
    OnStateChanged.Invoke(CurrentState);
}

void GameplayBehaviourBaseStateMachine::ChangeToStateWithID(const std::string& id) {
    // The first match wins if an ID occurs twice. An unknown ID leaves the current state running.
    const auto found = std::ranges::find_if(StateList, [&](auto state) { return state->ID == id; });
    if (found == StateList.end()) {
        return engine::Log::Error(
            "GameplayBehaviourBaseStateMachine - state with id = " + engine::Quoted(id) + " not found", this);
    }
    ChangeToState(*found);
}

void GameplayBehaviourBaseStateMachine::ChangeToNextState() {
    const auto current = std::ranges::find(StateList, CurrentState);
    // With three states, the second leads to the third and the third leads nowhere. No current
    // state, or one outside the list, leads to the first.
    const auto next = current == StateList.end() ? StateList.begin() : current + 1;
    if (next != StateList.end()) ChangeToState(*next);
}

void GameplayBehaviourBaseStateMachine::BeforeFirstFrame() {
    for (const auto state : StateList) {
        // Set before Initialize, so that an override can already use its machine.
        state->MyStateMachine = this;
        state->Initialize();
    }
    BaseClass::BeforeFirstFrame();
}

}  // namespace vantric
