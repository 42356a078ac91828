/*
 * Registers the listed states by class and by ID, then moves between them one at a time. The three
 * ways to ask for a switch end in the ChangeState that takes a state, which checks the request,
 * ends the old state, starts the new one and then raises the two events. Initialize must come
 * first, since an unregistered state is refused.
 */
#include "core/flow/state_machine.h"

namespace vantric {

ENGINE_DESCRIBE(StateMachine, UpdateMachineInMonoUpdate, ResetToInitialStateInInitialize, InitialState, States,
                LastState, CurrentState, Initialize, ENGINE_OVERLOAD(ChangeState, engine::Ref<State>),
                ENGINE_OVERLOAD(ChangeState, std::string), ResetToInitialState, MachineUpdate)

void StateMachine::Initialize() {
    for (const auto state : States) {
        // The first clash stops everything: later states stay unregistered and the initial state
        // is not entered. A second call of Initialize clashes at its first state in the same way.
        if (!Register(state)) return;
    }
    if (ResetToInitialStateInInitialize) ResetToInitialState();
}

void StateMachine::ChangeState(engine::Ref<State> newState) {
    if (newState.Get() == CurrentState.Get()) {
        // No state asked for while there is none, as with an unset InitialState, passes silently.
        if (newState)
            engine::Log::Warning("Discarded attempt to change to the same state: " + newState->GetClass().Name());
        return;
    }
    if (!newState) return engine::Log::Error("Cannot change to no state", this);
    if (!IsRegistered(newState)) {
        return engine::Log::Error("Cannot change to the unregistered state " + newState->ID(), this);
    }

    // The old state ends while CurrentState still points to it.
    if (CurrentState) CurrentState->OnStateEnd(newState);
    // Done before the new state starts, so that OnStateStart can itself ask for another switch and
    // have that one end the right state.
    LastState = std::exchange(CurrentState, newState);
    newState->OnStateStart(LastState);
    OnStateChanged.Invoke(LastState, CurrentState);
    OnPostStateChanged.Invoke(LastState, CurrentState);
}

void StateMachine::ChangeState(const std::string& stateID) {
    const auto entry = _idToStateDict.find(stateID);
    if (entry == _idToStateDict.end()) return engine::Log::Error("No State with ID " + engine::Quoted(stateID));
    ChangeState(entry->second);
}

void StateMachine::MachineUpdate(float deltaTime) {
    if (CurrentState) CurrentState->OnStateUpdate(deltaTime);
}

void StateMachine::EachFrame() {
    // With the flag off, the states get updates only when other code calls MachineUpdate.
    if (UpdateMachineInMonoUpdate) MachineUpdate(engine::Time::Delta());
}

bool StateMachine::Register(engine::Ref<State> state) {
    // Either clash is enough to refuse, so two objects of one class cannot both be listed, even
    // with different IDs.
    if (_typeToStateDict.contains(&state->GetClass()) || _idToStateDict.contains(state->ID())) {
        engine::Log::Error("A State of the same class or ID is registered already: " + state->ID(), this);
        return false;
    }
    _typeToStateDict[&state->GetClass()] = state;
    _idToStateDict[state->ID()] = state;
    // Both maps hold the state by now, so its CustomInitialize can already switch to it.
    state->Initialize(this);
    return true;
}

bool StateMachine::IsRegistered(engine::Ref<State> state) const {
    const auto entry = _typeToStateDict.find(&state->GetClass());
    // Compares the object too, because another object of the same class would find the entry.
    return entry != _typeToStateDict.end() && entry->second == state;
}

void StateMachine::ChangeToClass(const engine::ClassInfo& stateClass) {
    // Matches the exact class; asking for a base class does not find a state derived from it.
    const auto entry = _typeToStateDict.find(&stateClass);
    if (entry == _typeToStateDict.end()) return engine::Log::Error("No State of type " + stateClass.Name());
    ChangeState(entry->second);
}

}  // namespace vantric
