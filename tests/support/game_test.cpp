/*
 * Loads the flow's template and further objects as one JSON text, then drives the flow by state
 * changes and frames.
 */
#include "support/game_test.h"

namespace test {

void GameTest::LoadGame(std::string_view objects, std::string_view levels) {
    Load(engine::Format(
        R"({{"template": "@common/game_flow", "overrides": {{"#LevelManager": {{"LevelDataManager": {0}}}}}}}{1}{2})",
        levels, objects.empty() ? "" : ", ", objects));
    // Comes after Load, because the search finds only objects that are already in the scene.
    Manager().GameplayBehaviourList = engine::FindAll<vantric::GameplayBehaviourBase>();
}

void GameTest::StartLevel() {
    Step();
    Manager().GoToSetup();
}

void GameTest::LeaveResult() {
    GoTo<vantric::GameStatePostOver>();
    Step();
}

}  // namespace test
