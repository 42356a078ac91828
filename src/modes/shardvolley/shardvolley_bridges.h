#pragma once

#include "core/services/vibration_manager.h"

namespace vantric {

/// Scores a point for every glass knocked out of the check volume, and a bonus on a win that shrinks with every ball
/// used beyond the level's par.
class ScoreBridgeShardVolley : public engine::Component {
public:
    /// An interface element whose x and y are the screen point reported with glass points.
    engine::Ref<engine::Transform> ScreenCenterPositionReferenceTransform;
    int ScoreForParBall = 20;
    int ScoreReductionPerBallBeyondParBall = 5;

private:
    void BeforeFirstFrame() override;
    void OnGlassesOut(int count);
    void OnGameWon(int levelIndex);

    ENGINE_CLASS(ScoreBridgeShardVolley, engine::Component)
};

/// Plays haptics when a ball is fired, when a ball first touches a glass, and when the level is won.
class ShardVolleyVibrationBridge : public engine::Component {
public:
    bool VibrateOnBallCollideGlass = true;
    bool VibrateOnBallFired = true;
    bool VibrateOnGameWon = true;

private:
    void BeforeFirstFrame() override;
    void OnBallFired();
    void OnBallCollidedGlass() { _vm->Vibrate(HapticKind::LightImpact); }
    void OnGameWon() { _vm->Vibrate(HapticKind::Success); }

    engine::Ref<VibrationManager> _vm;

    ENGINE_CLASS(ShardVolleyVibrationBridge, engine::Component)
};

}  // namespace vantric
