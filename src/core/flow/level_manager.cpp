/*
 * Keeps the current level index, its stored copy and its level data in step. Changes of index pass
 * through SetCurrentLevelIndex, which clamps, stores, fetches and then tells the listeners. The
 * choice of the next level asks the TutorialManager first, then the override, and only then looks
 * at whether the level advances.
 */
#include "core/flow/level_manager.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {

namespace {

/// Leaves room for the sums that modes and views make with the index.
constexpr int HighestLevelIndex = 1'000'000;

// The same bounds as the clamp in SetCurrentLevelIndex; the two must stay equal.
const DeclaredStoredRanges ranges{{LevelManager::PPKey_CurrentLevel, {0, HighestLevelIndex}}};

}  // namespace

ENGINE_DESCRIBE(LevelManager, Instance, LevelSourceType, LevelDataManager, LevelGenerator, RestartLevelOnLose,
                MaxLevelIndexToPreventGameOver, OverrideNextLevelIndex, UseBonusLevels, BonusLevelMod, CurrentLevelData,
                LevelDataSOSource, CurrentLevelIndex, IsBonusLevel, IsIndexBonusLevel, CanLoseByLevelIndex, Initialize,
                SaveLevelIndex, SetNewCurrentLevelIndex, ResetCurrentLevelIndexTo0)

void LevelManager::SetCurrentLevelIndex(int levelIndex) {
    _currentLevelIndex = engine::ClampInt(levelIndex, 0, HighestLevelIndex);
    SaveLevelIndex(_currentLevelIndex);
    FetchLevelData();
    // Raised last, so that listeners already find the new index stored and CurrentLevelData
    // fetched.
    OnCurrentLevelIndexChanged.Invoke(_currentLevelIndex);
}

bool LevelManager::IsIndexBonusLevel(int levelIndex) const {
    // With a BonusLevelMod of 5, indexes 4, 9 and 14 are bonus levels, that is the 5th, 10th and
    // 15th level. The sum is made in 64 bits so that the highest int does not overflow, and the
    // test for above 0 keeps the remainder from dividing by zero.
    return UseBonusLevels && BonusLevelMod > 0 && (int64_t{levelIndex} + 1) % BonusLevelMod == 0;
}

void LevelManager::Initialize() {
    SetCurrentLevelIndex(ReadStoredInt(PPKey_CurrentLevel, 0));
}

void LevelManager::SaveLevelIndex(int levelIndex) {
    engine::Store::SetInt(PPKey_CurrentLevel, levelIndex);
}

void LevelManager::SetNewCurrentLevelIndex(bool isNextLevel) {
    // Must run at every choice, since it also updates IsPlayingTutorial. When it calls for level
    // 0, a pending override is left for a later choice.
    if (ConsultTutorial()) {
        SetCurrentLevelIndex(0);
    } else if (OverrideNextLevelIndex >= 0) {
        SetCurrentLevelIndex(OverrideNextLevelIndex);
        OverrideNextLevelIndex = -1;
    } else if (isNextLevel) {
        SetCurrentLevelIndex(_currentLevelIndex + 1);
    } else {
        // Replaying the same index still stores it, fetches the data anew and raises the event.
        SetCurrentLevelIndex(RestartLevelOnLose ? _currentLevelIndex : 0);
    }
}

void LevelManager::ResetCurrentLevelIndexTo0() {
    // The index changes before the state does, so the states entered below already see level 0. In
    // a state that is not named below, nothing but the index and its data changes.
    SetCurrentLevelIndex(0);
    if (GameLogic::IsIn<GameStateLevelWon>()) {
        // By way of the menu: through post-over, the win would advance the level again.
        GameplayManager::Instance()->GoToMenu();
        GameLogic::Instance()->ChangeState<GameStateSetup>();
    } else if (GameLogic::IsIn<GameStateMenu>()) {
        GameLogic::Instance()->ChangeState<GameStateSetup>();
    } else if (GameLogic::IsIn<GameStatePaused>() || GameLogic::IsIn<GameStateGameplay>() ||
               GameLogic::IsIn<GameStateGameOver>()) {
        GameLogic::Instance()->ChangeState<GameStatePostOver>();
    }
}

void LevelManager::FetchLevelData() {
    // The order of the tests means that Generator never touches LevelDataManager, and LoopData
    // never needs a LevelGenerator. With DataThenGenerator and 10 listed levels, index 9 comes
    // from the list and index 10 from the generator, which is given 10, not 0.
    const bool isGenerated = LevelSourceType == vantric::LevelSourceType::Generator ||
                             (LevelSourceType == vantric::LevelSourceType::DataThenGenerator &&
                              _currentLevelIndex >= std::ssize(LevelDataManager->LevelData));
    // A generator sets no source asset, so the one of the previous level has to go first.
    LevelDataSOSource = nullptr;
    CurrentLevelData = isGenerated ? LevelGenerator->GenerateLevel(_currentLevelIndex)
                                   : LevelDataManager->GetLevelDataForIndex(_currentLevelIndex, LevelDataSOSource);
}

// Const for this class only: it writes to the TutorialManager. On a first run it sets
// IsPlayingTutorial and answers true. After the tutorial is won it clears the flag but still
// answers true, because the level just played was the tutorial. After the next win it answers
// false, and the index moves on to 1.
bool LevelManager::ConsultTutorial() const {
    const auto tutorial = TutorialManager::Instance();
    if (!tutorial) return false;
    // After the tutorial, level 0 is played once more as an ordinary level.
    const bool wasTutorial = tutorial->IsPlayingTutorial && _currentLevelIndex == 0;
    // Overwrites the flag that wasTutorial is made from, so the two lines cannot change places.
    tutorial->IsPlayingTutorial = tutorial->ShouldPlayTutorial();
    return tutorial->IsPlayingTutorial || wasTutorial;
}

}  // namespace vantric
