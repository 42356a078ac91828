/*
 * Drives the score manager from the game's events. Setup clears the score unless the last level
 * was won or the score is to be kept, a win adds its bonus, and both endings bring the display
 * score level at once. During play the display score catches up in steps, one for each destroyed
 * OnDisableRefreshScore.
 */
#include "core/progression/score_bridge.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/lives_controller.h"
#include "core/progression/score_manager.h"

namespace vantric {

ENGINE_DESCRIBE(ScoreBridge, Instance, ScoreDelayedValue, CanGiveScoreOnWin, ScoreOnLevelCompleteTotal,
                ScoreOnLevelCompletePerLife, ScoreFactorDefault, ScoreFactorOnBonusLevel, CurrentLevelScoreFactor,
                AddDelayedValueToScore, OnSetupGameplayDone, OnGameWon, OnGameOver)
ENGINE_DESCRIBE(OnDisableRefreshScore)

void ScoreBridge::BeforeFirstFrame() {
    const auto game = GameplayManager::Instance();
    game->OnSetupGameplayDone.AddListener(this, &ScoreBridge::OnSetupGameplayDone);
    game->OnGameOver.AddListener(this, &ScoreBridge::OnGameOver);
    game->OnGameWon.AddListener(this, &ScoreBridge::OnGameWon);
}

int ScoreBridge::CurrentLevelScoreFactor() const {
    const auto levels = LevelManager::Instance();
    return levels && levels->IsBonusLevel() ? ScoreFactorOnBonusLevel : ScoreFactorDefault;
}

void ScoreBridge::AddDelayedValueToScore() {
    // While a scene unloads, the score manager may have gone first.
    const auto score = ScoreManager::Instance();
    if (!score || score->DisplayScore >= score->CurrentScore) return;
    // With the default settings a bonus level steps by 1 * 5 = 5. From 98 towards 100 the sum is
    // 103, which SetDisplayScore cuts to 100.
    const int step = engine::SaturatingMultiply(ScoreDelayedValue, CurrentLevelScoreFactor());
    score->SetDisplayScore(engine::SaturatingAdd(score->DisplayScore, step));
}

void ScoreBridge::OnSetupGameplayDone(bool didWin, bool keepScore) {
    if (didWin || keepScore) return;
    // The current score goes first, because the display score is then copied from it. The best
    // score stays.
    ScoreManager::Instance()->SetCurrentScore(0);
    ScoreManager::Instance()->SetDiplayScoreToCurrentScore();
}

void ScoreBridge::OnGameWon(int) {
    // The overload without a position ignores IsScoringAllowed, so the bonus counts even while
    // scoring is off.
    if (CanGiveScoreOnWin) ScoreManager::Instance()->AddToCurrentScore(LevelCompleteBonus());
    ScoreManager::Instance()->SetDiplayScoreToCurrentScore();
}

void ScoreBridge::OnGameOver(int) {
    ScoreManager::Instance()->SetDiplayScoreToCurrentScore();
}

int ScoreBridge::LevelCompleteBonus() const {
    const auto lives = LivesController::Instance();
    // Three lives at the default values give 0 + 100 * 3 = 300. Without a lives controller only
    // the flat part remains.
    const int forLives = engine::SaturatingMultiply(ScoreOnLevelCompletePerLife, lives ? lives->CurrentLives : 0);
    return engine::SaturatingAdd(ScoreOnLevelCompleteTotal, forLives);
}

void OnDisableRefreshScore::WhenDestroyed() {
    if (const auto bridge = ScoreBridge::Instance()) bridge->AddDelayedValueToScore();
}

}  // namespace vantric
