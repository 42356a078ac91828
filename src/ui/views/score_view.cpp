/*
 * Turns the events of ScoreManager and GameplayManager into label texts, a record marker, floating
 * texts and a scale pulse. The handlers write straight to their widgets, so no score is kept here.
 * A gain and the new total arrive by separate events: one spawns the flying text, the other
 * rewrites the label and may restart the pulse.
 */
#include "ui/views/score_view.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/lives_controller.h"
#include "core/flow/tutorial_manager.h"
#include "core/progression/score_manager.h"
#include "core/util/text_widgets.h"
#include "effects/transform/timed_pass.h"
#include "ui/floatingtext/floating_text_ui.h"

namespace vantric {

ENGINE_DESCRIBE(ScoreView, HighScoreMenuText, HighScoreMenuText_Mesh, HighScoreGameOver, HighScoreGameOver_Mesh,
                CurrentScoreGameplay, CurrentScoreGameplay_Mesh, UseGameplayScoreScalingOnChange,
                CurrentScoreGameplayTransform, ScoreScalingCurve, ScoreScalingTime, ScoreScalingAmplitude,
                NewRecordGameOver, FloatingTextScorePrefab, ScoreFloatingTextTargetTransform, FloatingTextStartOffset,
                FloatingTextEndOffset, OnDisplayScoreChanged, OnMaxScoreChanged, OnNewRecordReached, OnScoreAdded,
                OnGameWon)

void ScoreView::OnDisplayScoreChanged(int score) {
    WriteText(CurrentScoreGameplay, CurrentScoreGameplay_Mesh, engine::ToText(score));
    // Restarting keeps quick changes from running two pulses that write the same scale.
    // OnDisplayScoreChanged therefore needs the transform to be set when this option is on.
    if (UseGameplayScoreScalingOnChange) RestartRoutine("ScoreScalingCRT", ScoreScalingCRT());
}

void ScoreView::OnMaxScoreChanged(int maxScore) {
    WriteText(HighScoreMenuText, HighScoreMenuText_Mesh, engine::ToText(maxScore));
    WriteText(HighScoreGameOver, HighScoreGameOver_Mesh, engine::ToText(maxScore));
}

void ScoreView::OnNewRecordReached(bool isRecord) {
    // Also called with false, which hides the marker of an earlier record.
    if (NewRecordGameOver) NewRecordGameOver->SetActive(isRecord);
}

void ScoreView::OnScoreAdded(int amount, engine::Vector2 screenPosition) {
    const auto spawner = FloatingTextUI::Instance();
    // Without a spawner only the flying text is lost, since the label follows another event.
    if (!spawner) return;
    spawner->SpawnScreenSpaceFloatingText("+" + engine::ToText(amount), {}, FloatingTextScorePrefab,
                                          engine::ToVector3(screenPosition), FloatingTextStartOffset,
                                          FloatingTextEndOffset, ScoreFloatingTextTargetTransform);
}

void ScoreView::OnGameWon(int) {
    const auto lives = LivesController::Instance();
    const auto tutorial = TutorialManager::Instance();
    const auto spawner = FloatingTextUI::Instance();
    // The two missing managers count differently: without lives there was none to lose, so the win
    // may still be perfect, but without a tutorial manager there is no praise.
    const bool isPerfect = (!lives || lives->HasAllLives()) && tutorial && !tutorial->IsPlayingTutorial;
    if (isPerfect && spawner) spawner->SpawnScreenSpaceFloatingText("Perfect!");
}

void ScoreView::BeforeFirstFrame() {
    const auto score = ScoreManager::Instance();
    // Leaving here also skips the win listener below, so without a score manager a win is not
    // praised either.
    if (!score) return SetEnabled(false);
    score->OnDisplayScoreChanged.AddListener(this, &ScoreView::OnDisplayScoreChanged);
    score->OnMaxScoreChanged.AddListener(this, &ScoreView::OnMaxScoreChanged);
    score->OnCurrentScoreChangedNewRecordReached.AddListener(this, &ScoreView::OnNewRecordReached);
    score->OnScoreAddedAtPosition.AddListener(this, &ScoreView::OnScoreAdded);
    // The listener hears only of later changes, so the best score known so far is shown by hand.
    OnMaxScoreChanged(score->MaxScore);
    GameplayManager::Instance()->OnGameWon.AddListener(this, &ScoreView::OnGameWon);
}

engine::Routine ScoreView::ScoreScalingCRT() {
    co_await TimedPass(ScoreScalingTime, TimeBase::Scaled, [this](float progress) {
        // The amplitude multiplies the whole scale and is not added to 1: a curve value of 1 with
        // amplitude 1.2 gives 1.2, and the default curve and amplitude leave the size at 1.
        const float scale = ScoreScalingAmplitude * ScoreScalingCurve.Evaluate(progress);
        CurrentScoreGameplayTransform->SetLocalScale(engine::Vector3::One * scale);
    });
    // The curve need not end at a scale of 1, so the resting size is restored here. It is taken to
    // be 1 on each axis, whatever the transform had before.
    CurrentScoreGameplayTransform->SetLocalScale(engine::Vector3::One);
}

}  // namespace vantric
