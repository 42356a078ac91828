#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "core/flow/view_base.h"

namespace vantric {

class GameplayBehaviourBaseStateMachine;
class GameplayBehaviourBaseStateNextEvaluator;

/// One phase of a level. Its children are the gameplay components of that phase.
class GameplayBehaviourBaseState : public GameplayBehaviourBaseUpdateableComposite {
public:
    std::string ID;
    engine::Ref<GameplayBehaviourBaseStateMachine> MyStateMachine;
    /// For scene wiring to call; the state itself never does.
    engine::Ref<GameplayBehaviourBaseStateNextEvaluator> NextEvaluator;

    virtual void Initialize() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void StartState();
    virtual void EndState();
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

    ENGINE_CLASS(GameplayBehaviourBaseState, GameplayBehaviourBaseUpdateableComposite)
};

/// A phase that shows a view while it is current.
class GameplayBehaviourBaseStateWithView : public GameplayBehaviourBaseState {
public:
    engine::Ref<UIViewBase> View;

    void Initialize() override;
    void Show() override { View->Show(); }
    void Hide() override { View->Hide(); }

    ENGINE_CLASS(GameplayBehaviourBaseStateWithView, GameplayBehaviourBaseState)
};

/// Decides what follows a phase: the next one in its machine's list.
class GameplayBehaviourBaseStateNextEvaluator : public engine::Component {
public:
    virtual void EvaluateState(engine::Ref<GameplayBehaviourBaseState> state);

    ENGINE_CLASS(GameplayBehaviourBaseStateNextEvaluator, engine::Component)
};

/// Follows a phase by winning the level.
class GameplayBehaviourBaseStateWinEvaluator : public GameplayBehaviourBaseStateNextEvaluator {
public:
    void EvaluateState(engine::Ref<GameplayBehaviourBaseState> state) override;

    ENGINE_CLASS(GameplayBehaviourBaseStateWinEvaluator, GameplayBehaviourBaseStateNextEvaluator)
};

}  // namespace vantric
