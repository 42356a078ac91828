#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// Keeps the current score, the score that the views show, and the best score of all time.
class ScoreManager : public SingletonMono<ScoreManager> {
public:
    static constexpr std::string_view PPKey_MaxScore = "PPKey_MaxScore";

    /// Gates only additions at a position.
    bool IsScoringAllowed = true;
    int MaxScore = 0;
    int CurrentScore = 0;
    /// May lag behind the current score.
    int DisplayScore = 0;

    SafeEvent<int> OnCurrentScoreChanged;
    SafeEvent<int> OnMaxScoreChanged;
    /// After every change of the current score: whether it set a new best.
    SafeEvent<bool> OnCurrentScoreChangedNewRecordReached;
    /// (a positive amount, its place on the screen)
    SafeEvent<int, engine::Vector2> OnScoreAddedAtPosition;
    SafeEvent<int> OnDisplayScoreChanged;

    void SetCurrentScore(int newValue);
    void AddToCurrentScore(int addValue);
    void AddToCurrentScore(int addValue, engine::Vector2 screenSpacePosition);
    /// Capped at the current score.
    void SetDisplayScore(int newDisplayScore);
    void SetDiplayScoreToCurrentScore() { SetDisplayScore(CurrentScore); }
    void SetMaxScore(int value);
    void ResetMaxScore() { SetMaxScore(0); }
    void LoadMaxScore();

private:
    void WhenCreated() override { LoadMaxScore(); }

    ENGINE_CLASS(ScoreManager, engine::Component)
};

}  // namespace vantric
