#pragma once

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base_state.h"

namespace vantric {

/// Runs a level as a series of phases, one at a time.
class GameplayBehaviourBaseStateMachine : public GameplayBehaviourBaseUpdateable {
public:
    engine::Ref<GameplayBehaviourBaseState> InitialState;
    std::vector<engine::Ref<GameplayBehaviourBaseState>> StateList;
    engine::Ref<GameplayBehaviourBaseState> CurrentState;
    /// The new current state; none after Unsetup.
    SafeEvent<engine::Ref<GameplayBehaviourBaseState>> OnStateChanged;

    void Setup() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override;
    virtual void CustomSetup() { ChangeToState(InitialState); }

    /// Changing to the current state logs an error and restarts it.
    void ChangeToState(engine::Ref<GameplayBehaviourBaseState> state);
    void ChangeToStateWithID(const std::string& id);
    /// Does nothing on the last state.
    virtual void ChangeToNextState();

protected:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(GameplayBehaviourBaseStateMachine, GameplayBehaviourBaseUpdateable)
};

}  // namespace vantric
