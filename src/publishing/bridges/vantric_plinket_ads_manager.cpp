/*
 * Ties ads to the flow of the game: it counts games between interstitials, keeps the reward
 * buttons up to date and acts on finished videos. A request notes its intent first, and the
 * completion callback passes that intent on through an event that this class also listens to.
 * ShouldShowInterstitial links the two halves, since it decides whether a lost game waits in the
 * post-over state or goes straight on to setup.
 */
#include "publishing/bridges/vantric_plinket_ads_manager.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/services/common_tool.h"
#include "core/util/text_widgets.h"

namespace vantric {

ENGINE_DESCRIBE(VantricPlinketAdsManager, Instance, InterstitialUseGameOver, InterstitialUseGameWon, EveryXGames,
                EveryXSeconds, CurrentGames, LastTimeShown, ShouldShowInterstitial, IsRewardVideoAvailableFlag,
                RewardVideoButtonsList, NextVideoIntentType, OverrideVideoWatchedUntilEnd,
                OverrideVideoWatchedUntilEndValue, ShowBanner, HideBanner, ShowInterstitial, TestShowInterstitial,
                ShowRewardVideo, TestShowRateBox, IsRewardVideoAvailable, SetNextVideoIntent, ShowRewardVideoFor,
                ShowRewardVideoWithOldGameOverIntent, ShowRewardVideoWithGameOverForceNextIntent,
                ShowRewardVideoGameWonDoubleCoinsIntent, SetShowInterstitialAndGoToPostOver, CheckInterstitial,
                SetupOnGameOver, SetupOnGameWon, OnBannerDisplayedCallback, OnInterstitialCompleteCallback,
                OnRewardVideoCompletedCallback)

void VantricPlinketAdsManager::ShowRewardVideoFor(VideoIntentType type) {
    // The intent must be set before the video starts: the completion callback reports whatever is
    // stored then, and would otherwise pass on the previous one.
    SetNextVideoIntent(type);
    ShowRewardVideo();
}

void VantricPlinketAdsManager::SetShowInterstitialAndGoToPostOver() {
    // Set before the state changes, because HandleStateChanged reads it on entering post-over and
    // would otherwise send a lost game to setup.
    ShouldShowInterstitial = true;
    GameLogic::Instance()->ChangeState<GameStatePostOver>();
}

void VantricPlinketAdsManager::CheckInterstitial() {
    const float now = engine::Time::RealNow();
    // The first call starts the clock, so time spent before the first counted game doesn't count
    // towards EveryXSeconds.
    if (!std::exchange(_wasGameOverFirstTime, true)) LastTimeShown = now;
    ++CurrentGames;
    // Returns only while both limits are unmet; reaching either one restarts both counts. With 30
    // seconds and 5 games, the 4th game after 20 seconds returns, while the 5th after 20 seconds,
    // or the 2nd after 30, restarts them.
    if (now - LastTimeShown < EveryXSeconds && CurrentGames < EveryXGames) return;
    LastTimeShown = now;
    CurrentGames = 0;
}

void VantricPlinketAdsManager::SetupOnGameOver() {
    // Runs at each game over and sets the buttons both ways, so those hidden in the tutorial come
    // back in later levels.
    for (const auto button : RewardVideoButtonsList) CommonTool::SetActive(button, !TutorialManager::IsTutorialLevel());
}

void VantricPlinketAdsManager::OnBannerDisplayedCallback(float) {
    engine::Log::Warning("VTC - OnBannerDisplayed");
}

void VantricPlinketAdsManager::OnInterstitialCompleteCallback() {
    engine::Log::Warning("VTC - On Interstitial Complete");
    OnInterstitialCompleteEvent.Invoke();
    // Comes after the event, so listeners run before the game is sent on to setup.
    GameplayManager::Instance()->GoToSetup();
}

void VantricPlinketAdsManager::OnRewardVideoCompletedCallback(bool isWatchedUntilEnd) {
    engine::Log::Warning("VTC - OnRewardVideoCompletedCallback " + BoolText(isWatchedUntilEnd));
    OnRewardVideoCompletedEvent.Invoke(isWatchedUntilEnd, NextVideoIntentType);
}

void VantricPlinketAdsManager::BeforeFirstFrame() {
    CurrentGames = 0;
    LastTimeShown = 0;
    GameplayManager::Instance()->OnGameStateChanged.AddListener(this, &ThisClass::HandleStateChanged);
    OnRewardVideoCompletedEvent.AddListener(this, &ThisClass::HandleVideoCompleted);
}

void VantricPlinketAdsManager::EachFrame() {
    IsRewardVideoAvailableFlag = IsRewardVideoAvailable();
    for (const auto button : RewardVideoButtonsList) {
        // Availability can change at any moment, so it is applied each frame. Empty entries and
        // buttons not on screen are passed over.
        if (button && button->GetSceneObject().IsActiveInHierarchy()) button->Interactable = IsRewardVideoAvailableFlag;
    }
}

void VantricPlinketAdsManager::HandleStateChanged(engine::Ref<State> oldState, engine::Ref<State> newState) {
    if (newState.As<GameStateGameOver>()) SetupOnGameOver();
    // An earlier listener may have moved the game on already.
    if (!newState.As<GameStatePostOver>() || !GameLogic::IsIn<GameStatePostOver>()) return;

    const bool isTutorial = TutorialManager::IsTutorialLevel();
    const bool followsWonTutorial = oldState.As<GameStateLevelWon>() && isTutorial;
    // Tutorial levels go on without an ad, as does a loss whose flag is off. A loss outside the
    // tutorial with the flag on stays in post-over until something else moves it, such as
    // OnInterstitialCompleteCallback.
    const bool followsLossWithoutAd = oldState.As<GameStateGameOver>() && (isTutorial || !ShouldShowInterstitial);
    if (followsWonTutorial || followsLossWithoutAd) GameplayManager::Instance()->GoToSetup();
}

void VantricPlinketAdsManager::HandleVideoCompleted(bool isWatched, VideoIntentType intent) {
    const auto game = GameplayManager::Instance();
    if (intent == VideoIntentType::GameOverForceNext) {
        // The player moves on only if the game still counts as lost and the video was watched to
        // its end; otherwise nothing changes.
        if (game->IsGameLost() && isWatched) game->DoNextLevelKeepScore();
    } else if (intent != VideoIntentType::OldGameOverSkip || !game->IsGameLost()) {
        // Other intents, such as NoRings, also arrive here and change nothing in the game.
        engine::Log::Error("VTC - OnRewardVideo Callback - Game not in state GameStateGameOver");
    } else if (isWatched) {
        game->DoResetLevelKeepScore();
    } else {
        // Cleared before the change, so that entering post-over from game over counts as a loss
        // without an ad and leads on to setup.
        ShouldShowInterstitial = false;
        GameLogic::Instance()->ChangeState<GameStatePostOver>();
    }
}

}  // namespace vantric
