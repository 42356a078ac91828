#pragma once

#include "engine/canvas/text.h"
#include "engine/engine.h"

namespace vantric {

/// Shows the score, the best score and the record marker, and sends each gain flying to the score.
class ScoreView : public engine::Component {
public:
    engine::Ref<engine::Text> HighScoreMenuText;
    engine::Ref<engine::MeshText> HighScoreMenuText_Mesh;
    engine::Ref<engine::Text> HighScoreGameOver;
    engine::Ref<engine::MeshText> HighScoreGameOver_Mesh;
    engine::Ref<engine::Text> CurrentScoreGameplay;
    engine::Ref<engine::MeshText> CurrentScoreGameplay_Mesh;
    /// Whether each change makes `CurrentScoreGameplayTransform` pulse.
    bool UseGameplayScoreScalingOnChange = false;
    engine::Ref<engine::Transform> CurrentScoreGameplayTransform;
    engine::Curve ScoreScalingCurve = engine::Curve::Constant(1);
    float ScoreScalingTime = 0.25f;
    float ScoreScalingAmplitude = 1;
    /// Active while the current score is a new record.
    engine::Ref<engine::SceneObject> NewRecordGameOver;
    engine::Ref<engine::SceneObject> FloatingTextScorePrefab;
    engine::Ref<engine::RectTransform> ScoreFloatingTextTargetTransform;
    engine::Vector3 FloatingTextStartOffset;
    engine::Vector3 FloatingTextEndOffset;

    void OnDisplayScoreChanged(int score);
    void OnMaxScoreChanged(int maxScore);
    void OnNewRecordReached(bool isRecord);
    void OnScoreAdded(int amount, engine::Vector2 screenPosition);
    /// Praises a win that cost no life, in a game that has a tutorial and is past it.
    void OnGameWon(int levelIndex);

private:
    void BeforeFirstFrame() override;
    engine::Routine ScoreScalingCRT();

    ENGINE_CLASS(ScoreView, engine::Component)
};

}  // namespace vantric
