#pragma once

#include <map>

#include "core/events/safe_event.h"
#include "core/flow/state.h"

namespace vantric {

/// Switches between the states that a scene lists, found by exact class or by ID, and announces each switch.
///
/// A listener may switch again. That switch is handled in full first, and what is left of the outer one's
/// announcements then carries the newest pair.
class StateMachine : public engine::Component {
public:
    bool UpdateMachineInMonoUpdate = true;
    bool ResetToInitialStateInInitialize = true;
    engine::Ref<State> InitialState;
    std::vector<engine::Ref<State>> States;
    engine::Ref<State> LastState;
    engine::Ref<State> CurrentState;
    /// (last, current)
    SafeEvent<engine::Ref<State>, engine::Ref<State>> OnStateChanged;
    SafeEvent<engine::Ref<State>, engine::Ref<State>> OnPostStateChanged;

    /// Registers the states and, if so set, enters the initial one.
    void Initialize();

    void ChangeState(engine::Ref<State> newState);
    void ChangeState(const std::string& stateID);
    template <class T>
    void ChangeState() {
        ChangeToClass(T::StaticClass());
    }
    void ResetToInitialState() { ChangeState(InitialState); }

    /// The first listed state whose class is exactly `T`.
    template <class T>
    engine::Ref<T> GetState() const {
        for (const auto state : States) {
            if (state && &state->GetClass() == &T::StaticClass()) return state.template As<T>();
        }
        return {};
    }

    void MachineUpdate(float deltaTime);

private:
    void EachFrame() override;
    bool Register(engine::Ref<State> state);
    bool IsRegistered(engine::Ref<State> state) const;
    void ChangeToClass(const engine::ClassInfo& stateClass);

    std::map<const engine::ClassInfo*, engine::Ref<State>> _typeToStateDict;
    std::map<std::string, engine::Ref<State>> _idToStateDict;

    ENGINE_CLASS(StateMachine, engine::Component)
};

}  // namespace vantric
