#pragma once

#include "core/services/singleton_mono.h"

namespace vantric {

/// Ties the score to the game's events: it resets it for a fresh run, and adds the bonus for a won level.
class ScoreBridge : public SingletonMono<ScoreBridge> {
public:
    /// One step of the display score, before the level's factor.
    int ScoreDelayedValue = 1;
    bool CanGiveScoreOnWin = true;
    int ScoreOnLevelCompleteTotal = 0;
    int ScoreOnLevelCompletePerLife = 100;
    int ScoreFactorDefault = 1;
    int ScoreFactorOnBonusLevel = 5;

    int CurrentLevelScoreFactor() const;
    /// Moves the display score one step towards the current score.
    void AddDelayedValueToScore();

    void OnSetupGameplayDone(bool didWin, bool keepScore);
    void OnGameWon(int levelIndex);
    void OnGameOver(int levelIndex);

private:
    void BeforeFirstFrame() override;
    int LevelCompleteBonus() const;

    ENGINE_CLASS(ScoreBridge, engine::Component)
};

/// Moves the display score one step when its object is destroyed.
class OnDisableRefreshScore : public engine::Component {
    void WhenDestroyed() override;

    ENGINE_CLASS(OnDisableRefreshScore, engine::Component)
};

}  // namespace vantric
