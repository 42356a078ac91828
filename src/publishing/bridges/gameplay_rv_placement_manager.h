#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/device/device.h"
#include "publishing/bridges/vantric_plinket_ads_manager.h"

namespace vantric {

/// Offers a rewarded video during a level: after a while a skip button appears, and shakes for attention.
class GameplayRVPlacementManager : public SingletonMono<GameplayRVPlacementManager> {
public:
    /// Holds local time, as in "2024_03_05_15_04_09".
    static constexpr std::string_view PPKey_LastWatchedSkipTime = "LastWatchedSkipTime";

    engine::Ref<engine::Button> SkipButton;
    /// Enabled while the button shows.
    engine::Ref<engine::Canvas> SkipCanvas;
    float TimeBeforeShowingSkip = 20;
    /// Shows the button without waiting for a video to be ready.
    bool OverrideShowButtonEventIfNoVideo = true;

    engine::Ref<engine::RectTransform> ButtonTransform;
    float WaitTimeBeforeShake = 2;
    float ShakeTime = 2;
    /// Over one shake, the share of ShakeAngleRotation by which the button is turned.
    engine::Curve ShakeCurve;
    float ShakeAngleRotation = 30;

    bool UseSkipPeriod = false;
    /// For how many seconds a watched video makes levels easier.
    float SkipPeriod = 0;
    std::string LastWatchedDateTimeString;
    /// The start of 1970 until a video has been watched.
    engine::WallTime LastWatchDateTime;

    bool AreObstaclesDisabledByLastWatch() const;

    /// Runs once the cohort is known.
    void Setup();
    void Show();
    void Hide();
    /// Begins the wait for the button, except in the tutorial. The scene calls it as a level starts.
    void OnGameSetupBeforeCarving();
    void SaveLastWatchedSkipTime();
    void ResetTimeLastWatched();
    void TestShake() { StartRoutine("WaitAndShakeCRT", WaitAndShakeCRT()); }

private:
    void HandleClick();
    void HandleStateChanged(engine::Ref<State> oldState, engine::Ref<State> newState);
    void HandleVideoCompleted(bool isWatched, VideoIntentType intent);
    engine::Routine WaitShowButtonCRT();
    engine::Routine WaitAndShakeCRT();

    ENGINE_CLASS(GameplayRVPlacementManager, engine::Component)
};

}  // namespace vantric
