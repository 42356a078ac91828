#pragma once

#include "core/events/safe_event.h"
#include "core/flow/state.h"
#include "core/services/singleton_mono.h"
#include "engine/canvas/controls.h"

namespace vantric {

/// What a rewarded video is watched for: the skip button, retrying a lost level, skipping it, or doubled coins.
enum class VideoIntentType { NoRings, OldGameOverSkip, GameOverForceNext, GameWonDoubleCoins };
ENGINE_ENUM(VideoIntentType, NoRings, OldGameOverSkip, GameOverForceNext, GameWonDoubleCoins)

/// The bridge to the publisher's ads. This edition links no ads service: what would reach one does nothing, and
/// nothing calls back. The bridge still routes the game out of its result states.
class VantricPlinketAdsManager : public SingletonMono<VantricPlinketAdsManager> {
public:
    bool InterstitialUseGameOver = true;
    bool InterstitialUseGameWon = true;
    // An interstitial is due after so many games or real seconds, whichever comes first.
    int EveryXGames = 3;
    float EveryXSeconds = 30;
    int CurrentGames = 0;
    float LastTimeShown = 0;
    /// An interstitial is to follow the game-over screen.
    bool ShouldShowInterstitial = false;

    bool IsRewardVideoAvailableFlag = false;
    /// The game-over screen's video buttons.
    std::vector<engine::Ref<engine::Button>> RewardVideoButtonsList;
    VideoIntentType NextVideoIntentType = VideoIntentType::NoRings;
    bool OverrideVideoWatchedUntilEnd = false;
    bool OverrideVideoWatchedUntilEndValue = false;

    SafeEvent<> OnInterstitialCompleteEvent;
    /// (watched to the end, intent)
    SafeEvent<bool, VideoIntentType> OnRewardVideoCompletedEvent;
    /// Only an ads service would raise it.
    SafeEvent<VideoIntentType> OnShowingRewardVideo;

    // The calls to the service.
    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitial(bool /*ignoreConditions*/) {}
    void TestShowInterstitial() {}
    void ShowRewardVideo() {}
    void TestShowRateBox() {}
    bool IsRewardVideoAvailable() const { return true; }

    void SetNextVideoIntent(VideoIntentType type) { NextVideoIntentType = type; }
    void ShowRewardVideoFor(VideoIntentType type);
    void ShowRewardVideoWithOldGameOverIntent() { ShowRewardVideoFor(VideoIntentType::OldGameOverSkip); }
    void ShowRewardVideoWithGameOverForceNextIntent() { ShowRewardVideoFor(VideoIntentType::GameOverForceNext); }
    void ShowRewardVideoGameWonDoubleCoinsIntent() { ShowRewardVideoFor(VideoIntentType::GameWonDoubleCoins); }
    void SetShowInterstitialAndGoToPostOver();
    /// Counts a game, and starts the pacing afresh when an interstitial is due.
    void CheckInterstitial();

    /// Shows the video buttons, except in the tutorial.
    void SetupOnGameOver();
    void SetupOnGameWon() {}

    // The calls from the service.
    void OnBannerDisplayedCallback(float height);
    void OnInterstitialCompleteCallback();
    void OnRewardVideoCompletedCallback(bool isWatchedUntilEnd);

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    void HandleStateChanged(engine::Ref<State> oldState, engine::Ref<State> newState);
    void HandleVideoCompleted(bool isWatched, VideoIntentType intent);

    /// The pacing has begun.
    bool _wasGameOverFirstTime = false;

    ENGINE_CLASS(VantricPlinketAdsManager, engine::Component)
};

}  // namespace vantric
