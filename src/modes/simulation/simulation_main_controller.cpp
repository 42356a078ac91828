/*
 * Builds a story from the current level's template and ties it to the game's outcome. The main
 * controller creates and destroys the story's object; the level controller on it starts the
 * sequence and turns the game's won and lost events into its own scene events.
 */
#include "modes/simulation/simulation_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"

namespace vantric {

ENGINE_DESCRIBE(SimulationLevelController, Instance, Sequencer, _executeOnStart, _onLevelSuccess, _onLevelFail,
                OnGameWonEventHandler, OnGameOverEventHandler)
ENGINE_DESCRIBE(SimulationMainController, CurrentLevel)

void SimulationLevelController::WhenCreated() {
    BecomeInstance();
    GameplayManager::Instance()->OnGameWon.AddListener(this, &ThisClass::OnGameWonEventHandler);
    GameplayManager::Instance()->OnGameOver.AddListener(this, &ThisClass::OnGameOverEventHandler);
}

void SimulationLevelController::BeforeFirstFrame() {
    if (_executeOnStart) Sequencer()->Execute();
}

void SimulationLevelController::WhenDestroyed() {
    // The manager may already be gone when the scene is torn down, and then there is nothing to
    // leave.
    if (const auto game = GameplayManager::Instance()) {
        game->OnGameWon.RemoveListener(this, &ThisClass::OnGameWonEventHandler);
        game->OnGameOver.RemoveListener(this, &ThisClass::OnGameOverEventHandler);
    }
}

void SimulationMainController::Setup() {
    const auto levels = LevelManager::Instance();
    const auto story = levels->CurrentLevelDataAs<LevelDataTemplateSerializable>()->Template;
    const auto level = engine::Instantiate(story, engine::Vector3::Zero, engine::Quaternion::Identity);
    // The index counts from 0, so index 0 is named "Level 1".
    level->SetName(engine::Format("Level {0}", levels->CurrentLevelIndex() + 1));
    _currentLevel = level->GetComponent<SimulationLevelController>();
}

void SimulationMainController::Unsetup(bool) {
    // Emptying the field first makes a repeated call do nothing. The whole object goes, not just
    // its controller.
    if (const auto level = std::exchange(_currentLevel, {})) engine::Destroy(level->GetSceneObject());
}

}  // namespace vantric
