/*
 * Keeps the current, displayed and best scores and announces their changes. Both ways of adding
 * end in SetCurrentScore, which also raises and stores the best score when it is beaten. The
 * display score moves separately, through SetDisplayScore.
 */
#include "core/progression/score_manager.h"

#include "core/util/stored_values.h"
#include "engine/device/store.h"

namespace vantric {

namespace {

/// The best score starts at 0 and only rises.
const DeclaredStoredRanges ranges{{ScoreManager::PPKey_MaxScore, {0}}};

}  // namespace

ENGINE_DESCRIBE(ScoreManager, Instance, IsScoringAllowed, MaxScore, CurrentScore, DisplayScore,
                ENGINE_OVERLOAD(AddToCurrentScore, int), ENGINE_OVERLOAD(AddToCurrentScore, int, engine::Vector2),
                SetDiplayScoreToCurrentScore, ResetMaxScore, LoadMaxScore)

void ScoreManager::SetCurrentScore(int newValue) {
    CurrentScore = newValue;
    OnCurrentScoreChanged.Invoke(newValue);
    // Decided before SetMaxScore makes the two equal. Matching a best of 50 is no record; 51 is.
    const bool isRecord = MaxScore < CurrentScore;
    if (isRecord) SetMaxScore(CurrentScore);
    OnCurrentScoreChangedNewRecordReached.Invoke(isRecord);
}

void ScoreManager::AddToCurrentScore(int addValue) {
    SetCurrentScore(engine::SaturatingAdd(CurrentScore, addValue));
}

void ScoreManager::AddToCurrentScore(int addValue, engine::Vector2 screenSpacePosition) {
    if (!IsScoringAllowed) return;
    AddToCurrentScore(addValue);
    // Zero or negative amounts still go through the score change above, but get no event with a
    // position.
    if (addValue > 0) OnScoreAddedAtPosition.Invoke(addValue, screenSpacePosition);
}

void ScoreManager::SetDisplayScore(int newDisplayScore) {
    // The cap applies only here, so after the current score drops, the display score follows at
    // the next call.
    DisplayScore = std::min(newDisplayScore, CurrentScore);
    OnDisplayScoreChanged.Invoke(DisplayScore);
}

void ScoreManager::SetMaxScore(int value) {
    MaxScore = value;
    engine::Store::SetInt(PPKey_MaxScore, value);
    OnMaxScoreChanged.Invoke(MaxScore);
}

void ScoreManager::LoadMaxScore() {
    // Set directly, not through SetMaxScore, so loading does not write the value back.
    MaxScore = ReadStoredInt(PPKey_MaxScore, 0);
    OnMaxScoreChanged.Invoke(MaxScore);
}

}  // namespace vantric
