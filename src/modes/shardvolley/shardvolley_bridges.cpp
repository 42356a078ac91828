/*
 * Connects the glass, cannon and gameplay managers to the score and to haptics. Both components
 * subscribe before their first frame, so the managers must exist by then. The win bonus relies on
 * the cannon manager's ball count, which still holds the level's total when the win is announced.
 */
#include "modes/shardvolley/shardvolley_bridges.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/score_manager.h"
#include "modes/shardvolley/shardvolley_cannon_manager.h"
#include "modes/shardvolley/shardvolley_glass_manager.h"

namespace vantric {

ENGINE_DESCRIBE(ScoreBridgeShardVolley, ScreenCenterPositionReferenceTransform, ScoreForParBall,
                ScoreReductionPerBallBeyondParBall)
ENGINE_DESCRIBE(ShardVolleyVibrationBridge, VibrateOnBallCollideGlass, VibrateOnBallFired, VibrateOnGameWon)

void ScoreBridgeShardVolley::BeforeFirstFrame() {
    ShardVolleyGlassManager::Instance()->OnGlassCountInsideChanged.AddListener(this,
                                                                               &ScoreBridgeShardVolley::OnGlassesOut);
    GameplayManager::Instance()->OnGameWon.AddListener(this, &ScoreBridgeShardVolley::OnGameWon);
}

void ScoreBridgeShardVolley::OnGlassesOut(int count) {
    const engine::Vector3 reference = ScreenCenterPositionReferenceTransform->Position();
    ScoreManager::Instance()->AddToCurrentScore(count, {reference.x, reference.y});
}

void ScoreBridgeShardVolley::OnGameWon(int /*levelIndex*/) {
    const int par = LevelManager::Instance()->CurrentLevelDataAs<LevelDataSerializable_ShardVolley>()->IdealBallCount;
    // Using fewer balls than par counts as zero extra, so it earns no more than ScoreForParBall.
    const int extra = std::max(ShardVolleyCannonManager::Instance()->UsedBallCountThisLevel - par, 0);
    // With the defaults, a par of 3 and 5 balls used gives 20 - 2 * 5 = 10. From four extra balls
    // on, the bonus is 0 and does not turn negative.
    const int bonus = std::max(0, ScoreForParBall - extra * ScoreReductionPerBallBeyondParBall);
    ScoreManager& score = *ScoreManager::Instance();
    score.SetCurrentScore(score.CurrentScore + bonus);
    // Reads the score again after the bonus was set, so the display includes it.
    score.SetDisplayScore(score.CurrentScore);
}

void ShardVolleyVibrationBridge::BeforeFirstFrame() {
    _vm = VibrationManager::Instance();
    const auto cannon = ShardVolleyCannonManager::Instance();
    // The three switches are read only here, so changing one later neither adds nor removes a
    // vibration.
    if (VibrateOnBallFired) cannon->OnCurrentBallChanged.AddListener(this, &ShardVolleyVibrationBridge::OnBallFired);
    if (VibrateOnGameWon) {
        GameplayManager::Instance()->OnGameWon.AddListener(this, &ShardVolleyVibrationBridge::OnGameWon);
    }
    if (VibrateOnBallCollideGlass) {
        cannon->OnBallCollidedFirstGlassEvent.AddListener(this, &ShardVolleyVibrationBridge::OnBallCollidedGlass);
    }
}

void ShardVolleyVibrationBridge::OnBallFired() {
    _vm->Vibrate(HapticKind::MediumImpact);
}

}  // namespace vantric
