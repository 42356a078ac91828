/*
 * Turns the level index into progress towards a reward and plays it on the win screen. The
 * controller works out its state before the first frame, raises the percentage in Stop after a
 * win, and moves on to the next reward in Unsetup. The view's Stop reads that percentage, so the
 * controller has to stop before the view does. Closing the view hands control back through the
 * controller's OnContinue.
 */
#include "core/progression/post_gameplay_reward_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/util/timed_loop.h"

namespace vantric {

ENGINE_DESCRIBE(PostGameplayRewardController::PostGameplayReward, Material, OutlineSprite, RewardSprite)
ENGINE_DESCRIBE(PostGameplayRewardController, OnContinue, OnStopNoMoreRewards, LevelsPerReward, RewardList,
                CurrentRewardIndex, CurrentRewardPercentage, OverrideHasRewardToFalse, HasReward, Continue)
ENGINE_DESCRIBE(PostGameplayRewardView, Controller, Canvas, FilledImage, OutlineImage, RewardImage,
                ContinueButtonCanvasGroup, FillUpdateTime, SliderUpdateCurve, ContinueText, ClaimTextContent,
                CollectTextContent, DefaultOutlineSprite, DefaultRewardSprite, Close)

void PostGameplayRewardController::BeforeFirstFrame() {
    const int levelIndex = LevelManager::Instance()->CurrentLevelIndex();
    // At level index 7 with 5 levels per reward, 7 / 5 = 1 selects the second reward, and 7 % 5 =
    // 2 gives 0.4 of it.
    CurrentRewardIndex = levelIndex / Levels();
    CurrentRewardPercentage = static_cast<float>(levelIndex % Levels()) * Step();
}

bool PostGameplayRewardController::HasReward() const {
    return !OverrideHasRewardToFalse && CurrentRewardIndex < std::ssize(RewardList);
}

const PostGameplayRewardController::PostGameplayReward* PostGameplayRewardController::GetLastWonReward() const {
    if (CurrentRewardIndex < 1) return nullptr;
    // The index keeps growing with the levels after the list is used up, so it is held at the last
    // reward. An empty list gives -1, which RewardAt turns into null.
    return RewardAt(std::min(CurrentRewardIndex - 1, static_cast<int>(RewardList.size()) - 1));
}

const PostGameplayRewardController::PostGameplayReward* PostGameplayRewardController::GetCurrentlyAchievingReward()
    const {
    return RewardAt(std::min(CurrentRewardIndex, static_cast<int>(RewardList.size()) - 1));
}

const PostGameplayRewardController::PostGameplayReward* PostGameplayRewardController::RewardAt(int index) const {
    return index >= 0 && index < std::ssize(RewardList) ? &RewardList[index] : nullptr;
}

void PostGameplayRewardController::Stop() {
    if (!GameplayManager::Instance()->IsGameWon()) return;
    const int levelIndex = LevelManager::Instance()->CurrentLevelIndex();
    // The product is taken in 64 bits, because two large ints could overflow.
    const int64_t levelsOfAllRewards = int64_t{Levels()} * std::ssize(RewardList);
    if (!OverrideHasRewardToFalse && levelIndex < levelsOfAllRewards) {
        // The level just won is counted in, hence the 1. Index 3 of 5 gives 4 % 5, so 0.8; index 4
        // gives 5 % 5 = 0, which means full, not empty. Full is set to exactly 1, as later checks
        // compare with 1 and a rounded product might fall short.
        const auto reached = (int64_t{levelIndex} + 1) % Levels();
        CurrentRewardPercentage = reached == 0 ? 1 : static_cast<float>(reached) * Step();
        return;
    }
    OnStopNoMoreRewards.Invoke();
}

void PostGameplayRewardController::Unsetup(bool /*isQuittingGameplay*/) {
    if (CurrentRewardPercentage < 1) return;
    // The index moves on only here, not in Stop, so that the view can still fetch the reward just
    // completed.
    CurrentRewardIndex += 1;
    CurrentRewardPercentage = 0;
}

void PostGameplayRewardView::Stop() {
    if (!GameplayManager::Instance()->IsGameWon() || !Controller->HasReward()) return;
    const bool isComplete = Controller->CurrentRewardPercentage >= 1;
    ContinueText->SetText(isComplete ? CollectTextContent : ClaimTextContent);
    ContinueButtonCanvasGroup->SetAlpha(0);
    RewardImage->Sprite = DefaultRewardSprite;
    // An earlier reward without an outline may have switched this image off.
    OutlineImage->SetEnabled(true);
    OutlineImage->Sprite = DefaultOutlineSprite;
    Canvas->SetEnabled(true);
    StartRoutine("TweenCRT", TweenCRT());
}

void PostGameplayRewardView::Close() {
    Canvas->SetEnabled(false);
    Controller->Continue();
}

engine::Routine PostGameplayRewardView::TweenCRT() {
    const float end = Controller->CurrentRewardPercentage;
    // The bar starts one level's share lower: for 0.6 with 5 levels per reward it runs from 0.4 to
    // 0.6.
    const float start = end - Controller->Step();
    for (TimedLoop loop(FillUpdateTime); loop.IsRunning(); co_await engine::NextFrame()) {
        // Clamping keeps a curve that overshoots from driving the bar outside start and end.
        const float k = engine::Clamp01(SliderUpdateCurve.Evaluate(loop.Progress()));
        FilledImage->SetFill(engine::Lerp(start, end, k));
        loop.Advance();
    }
    // Sets the exact end, whatever the curve gave last.
    FilledImage->SetFill(end);
    if (end >= 1) {
        if (const auto* reward = Controller->GetCurrentlyAchievingReward()) ShowReward(*reward);
    }
    ContinueButtonCanvasGroup->SetAlpha(1);
}

void PostGameplayRewardView::ShowReward(const PostGameplayRewardController::PostGameplayReward& reward) const {
    RewardImage->Sprite = reward.RewardSprite;
    if (reward.OutlineSprite) {
        OutlineImage->Sprite = reward.OutlineSprite;
    } else {
        // Without its own outline a reward shows none, since the default one belongs to the
        // default sprite.
        OutlineImage->SetEnabled(false);
    }
}

}  // namespace vantric
