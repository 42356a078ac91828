#pragma once

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "support/scene_test.h"

namespace test {

/// A world with the game's flow in it, at "/Game": the seven states, the level manager and the gameplay manager.
class GameTest : public SceneTest {
public:
    /// Loads the flow together with further objects. `levels` is the JSON of a LevelDataManager, or a path to one.
    /// Every gameplay component in the scene is listed, in hierarchy order. No frame has run yet.
    void LoadGame(std::string_view objects = {}, std::string_view levels = R"("@flow/levels")");

    /// Runs a frame, so that everything has started, and goes from the menu into play.
    void StartLevel();
    void PauseGame() { GoTo<vantric::GameStatePaused>(); }
    void ResumeGame() { GoTo<vantric::GameStateGameplay>(); }
    /// Leaves a result state through post-over, and runs the frame that leads on from there.
    void LeaveResult();

    template <class T>
    static void GoTo() {
        vantric::GameLogic::Instance()->ChangeState<T>();
    }

    static vantric::GameplayManager& Manager() { return *vantric::GameplayManager::Instance(); }
    static vantric::LevelManager& Levels() { return *vantric::LevelManager::Instance(); }
};

}  // namespace test
