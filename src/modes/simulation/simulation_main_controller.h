#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "core/sequence/composite_effect.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// The root of a story's template. It starts the story, and relays its outcome to the scene.
class SimulationLevelController : public SingletonMono<SimulationLevelController> {
public:
    /// The step on this object that starts the story.
    engine::Ref<GoToSequenceStepIDEffect> Sequencer() const { return GetComponent<GoToSequenceStepIDEffect>(); }

    void OnGameWonEventHandler(int /*levelIndex*/) { _onLevelSuccess.Invoke(); }
    void OnGameOverEventHandler(int /*levelIndex*/) { _onLevelFail.Invoke(); }

protected:
    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void WhenDestroyed() override;

private:
    bool _executeOnStart = true;
    engine::SceneEvent<> _onLevelSuccess;
    engine::SceneEvent<> _onLevelFail;

    ENGINE_CLASS(SimulationLevelController, engine::Component)
};

/// Builds each story from the level's template, and clears it away again.
class SimulationMainController : public GameplayBehaviourBase {
public:
    engine::Ref<SimulationLevelController> CurrentLevel() const { return _currentLevel; }

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;

private:
    engine::Ref<SimulationLevelController> _currentLevel;

    ENGINE_CLASS(SimulationMainController, GameplayBehaviourBase)
};

}  // namespace vantric
