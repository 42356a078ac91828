/*
 * Carries out a state's side of a switch: it shows or hides the state's object and raises the
 * scene events. The machine must have called Initialize before the state can switch to itself.
 */
#include "core/flow/state.h"

#include "core/flow/state_machine.h"
#include "core/services/common_tool.h"

namespace vantric {

ENGINE_DESCRIBE(State, _id, ID, ObjectToActivate, OnStart, OnFrameAfterStart, OnEnd, ChangeToThisState)

void State::Initialize(engine::Ref<StateMachine> machine) {
    _myStateMachine = machine;
    // Comes after the machine is set, so an override may already call ChangeToThisState.
    CustomInitialize();
}

void State::OnStateStart(engine::Ref<State>) {
    CommonTool::SetActive(ObjectToActivate, true);
    OnStart.Invoke();
    // The routine waits for the next frame on its own, and OnStateEnd does not stop it.
    StartRoutine("FrameAfterStartCRT", FrameAfterStartCRT());
}

void State::OnStateEnd(engine::Ref<State>) {
    CommonTool::SetActive(ObjectToActivate, false);
    OnEnd.Invoke();
}

void State::ChangeToThisState() {
    if (!_myStateMachine) return engine::Log::Error("No StateMachine has registered the state " + ID(), this);
    _myStateMachine->ChangeState(this);
}

engine::Routine State::FrameAfterStartCRT() {
    co_await engine::NextFrame();
    OnFrameAfterStart.Invoke();
}

}  // namespace vantric
