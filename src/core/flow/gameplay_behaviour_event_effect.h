#pragma once

#include "core/flow/gameplay_behaviour_base.h"

namespace vantric {

/// Relays a level's life to events that a scene can wire. At a win or loss, OnWin or OnLose comes before OnStop.
class GameplayBehaviourEventEffect : public GameplayBehaviourBase {
public:
    engine::SceneEvent<> OnSetup;
    engine::SceneEvent<> OnStop;
    engine::SceneEvent<> OnWin;
    engine::SceneEvent<> OnLose;
    engine::SceneEvent<> OnUnsetup;

    void Setup() override { OnSetup.Invoke(); }
    void Stop() override { OnStop.Invoke(); }
    void Unsetup(bool /*isQuittingGameplay*/) override { OnUnsetup.Invoke(); }

private:
    void WhenCreated() override;

    ENGINE_CLASS(GameplayBehaviourEventEffect, GameplayBehaviourBase)
};

}  // namespace vantric
