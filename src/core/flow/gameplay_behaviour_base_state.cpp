/*
 * Runs a phase by pairing set-up with showing, and hiding with stopping. The state machine calls
 * Initialize once and then StartState and EndState as phases change. Stop and Unsetup hide as
 * well, so a level that ends in mid-phase does not leave its view up. The evaluators follow a
 * phase by moving the machine on or by winning the level.
 */
#include "core/flow/gameplay_behaviour_base_state.h"

#include "core/flow/gameplay_behaviour_base_state_machine.h"
#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(GameplayBehaviourBaseState, ID, MyStateMachine, NextEvaluator, Initialize, Show, Hide, StartState,
                EndState)
ENGINE_DESCRIBE(GameplayBehaviourBaseStateWithView, View)
ENGINE_DESCRIBE(GameplayBehaviourBaseStateNextEvaluator, EvaluateState)
ENGINE_DESCRIBE(GameplayBehaviourBaseStateWinEvaluator)

void GameplayBehaviourBaseState::StartState() {
    Setup();
    Show();
}

void GameplayBehaviourBaseState::EndState() {
    // Stop hides again, and Unsetup also reaches states that were never shown, so an override of
    // Hide must bear repeated calls.
    Hide();
    Stop();
}

void GameplayBehaviourBaseState::Stop() {
    BaseClass::Stop();
    Hide();
}

void GameplayBehaviourBaseState::Unsetup(bool isQuittingGameplay) {
    BaseClass::Unsetup(isQuittingGameplay);
    Hide();
}

void GameplayBehaviourBaseStateWithView::Initialize() {
    Hide();
    View->Initialize();
}

void GameplayBehaviourBaseStateNextEvaluator::EvaluateState(engine::Ref<GameplayBehaviourBaseState> state) {
    // Needs a state that is in a machine's StateList, since the machine fills in MyStateMachine
    // before the first frame.
    state->MyStateMachine->ChangeToNextState();
}

void GameplayBehaviourBaseStateWinEvaluator::EvaluateState(engine::Ref<GameplayBehaviourBaseState>) {
    GameplayManager::Instance()->GameWon();
}

}  // namespace vantric
