/*
 * Moves the level's progress value and tells listeners about it. Game start sets it back to zero,
 * and game over and game won send the current value out again for an instant update. SetProgress
 * stores the value, marks the points it passed and then fires the events.
 */
#include "core/progression/progress_controller.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(ProgressController, Instance, CanReduceValue, ProgressPointValues, ProgressPointsPassed, ProgressValue,
                SetProgress, ResetProgress, OnGameStart, OnGameEnd)
ENGINE_DESCRIBE(ProgressBridge)

void ProgressController::BeforeFirstFrame() {
    const auto game = GameplayManager::Instance();
    game->OnGameStart.AddListener(this, &ProgressController::OnGameStart);
    game->OnGameOver.AddListener(this, &ProgressController::OnGameEnd);
    game->OnGameWon.AddListener(this, &ProgressController::OnGameEnd);
}

void ProgressController::SetProgress(float newProgress) {
    // A refused drop ends here, so no event fires.
    if (newProgress < ProgressValue && !CanReduceValue) return;
    ProgressValue = newProgress;
    // Points are marked before any event, so listeners already see the new flags. An allowed drop
    // clears none: a point is reported again only after ResetProgress.
    const bool didPassPoint = MarkPassedPoints();
    OnProgressValueChanged.Invoke(ProgressValue);
    if (didPassPoint) OnReportProgressPointPassed.Invoke();
}

void ProgressController::ResetProgress() {
    // Written directly, since SetProgress would refuse the drop to zero while CanReduceValue is
    // false.
    ProgressValue = 0;
    ProgressPointsPassed.assign(ProgressPointValues.size(), false);
    OnProgressValueChanged.Invoke(0);
}

void ProgressController::OnGameStart(int) {
    ResetProgress();
    OnInstantlyUpdateProgress.Invoke(ProgressValue);
}

void ProgressController::OnGameEnd(int) {
    OnInstantlyUpdateProgress.Invoke(ProgressValue);
}

bool ProgressController::MarkPassedPoints() {
    ProgressPointsPassed.resize(ProgressPointValues.size());
    bool didPassPoint = false;
    for (size_t i = 0; i < ProgressPointValues.size(); ++i) {
        // Strictly greater: with points at 0.5 and 1, a jump to 1 marks only the first.
        const bool isNewlyPassed = !ProgressPointsPassed[i] && ProgressValue > ProgressPointValues[i];
        if (!isNewlyPassed) continue;
        ProgressPointsPassed[i] = true;
        didPassPoint = true;
    }
    return didPassPoint;
}

void ProgressBridge::BeforeFirstFrame() {
    GameplayManager::Instance()->OnGameStart.AddListener(this, [] { ProgressController::Instance()->ResetProgress(); });
}

}  // namespace vantric
