/*
 * Loads the tutorial flag on creation and stores it when a tutorial level is won.
 */
#include "core/flow/tutorial_manager.h"

#include "core/flow/gameplay_manager.h"
#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {

ENGINE_DESCRIBE(TutorialManager, Instance, UseTutorial, IsPlayingTutorial, DidPlayTutorial, ShouldPlayTutorial, Load,
                Save, SetDidPlayTutorial, ClearSave)

void TutorialManager::Load() {
    // Any stored value other than 1 counts as not played.
    DidPlayTutorial = ReadStoredInt(PPKey_DidPlayTutorial, 0) == 1;
}

void TutorialManager::Save() {
    engine::Store::SetInt(PPKey_DidPlayTutorial, DidPlayTutorial ? 1 : 0);
}

void TutorialManager::SetDidPlayTutorial(bool value) {
    DidPlayTutorial = value;
    Save();
}

void TutorialManager::WhenCreated() {
    Load();
    GameplayManager::Instance()->OnGameWon.AddListener(this, &TutorialManager::HandleGameWon);
}

void TutorialManager::HandleGameWon() {
    // IsPlayingTutorial is left set, since the LevelManager's next choice reads it to know that
    // the level just won was the tutorial.
    if (IsPlayingTutorial) SetDidPlayTutorial(true);
}

}  // namespace vantric
