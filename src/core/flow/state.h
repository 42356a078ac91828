#pragma once

#include "engine/engine.h"

namespace vantric {

class StateMachine;

/// One state of a StateMachine. It can show an object while it is current, and raises events as it starts and ends.
class State : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ObjectToActivate;
    engine::SceneEvent<> OnStart;
    /// Raised even if the state has ended by then.
    engine::SceneEvent<> OnFrameAfterStart;
    engine::SceneEvent<> OnEnd;

    /// The ID that the scene gives, else the name of the class.
    const std::string& ID() const { return _id.empty() ? GetClass().Name() : _id; }

    void Initialize(engine::Ref<StateMachine> machine);
    virtual void CustomInitialize() {}
    virtual void OnStateStart(engine::Ref<State> lastState);
    virtual void OnStateUpdate(float /*deltaTime*/) {}
    virtual void OnStateEnd(engine::Ref<State> nextState);
    virtual void ChangeToThisState();

private:
    engine::Routine FrameAfterStartCRT();

    std::string _id;
    engine::Ref<StateMachine> _myStateMachine;

    ENGINE_CLASS(State, engine::Component)
};

}  // namespace vantric
