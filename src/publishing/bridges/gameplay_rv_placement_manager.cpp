/*
 * Runs the skip button that offers a rewarded video during a level, and remembers when such a
 * video was last watched. Setup restores that moment and subscribes to the click, the game's state
 * and the ads manager. The scene's call at level start begins a wait that ends in Show, and Show
 * starts the shaking. A click requests a video with the NoRings intent, and a completion with the
 * same intent saves the time and hides the button. Hide undoes the work of both routines,
 * whichever is running.
 */
#include "publishing/bridges/gameplay_rv_placement_manager.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/util/stored_values.h"
#include "core/util/text_widgets.h"
#include "core/util/timed_loop.h"
#include "engine/device/store.h"
#include "publishing/toolkit/local_time.h"

namespace vantric {

namespace {

// Recognised by comparison before any parsing, so it gives the default moment whatever the local
// time zone is.
constexpr std::string_view NeverWatchedText = "1970_01_01_00_00_00";

// The inverse of FromStoredText. Fractions of a second are dropped, so a moment read back can be
// slightly earlier than the one saved.
std::string ToStoredText(engine::WallTime moment) {
    const LocalTime time = LocalTime::Of(moment);
    return engine::Join(std::array{ZeroPadded(time.Year, 4), ZeroPadded(time.Month), ZeroPadded(time.Day),
                                   ZeroPadded(time.Hour), ZeroPadded(time.Minute), ZeroPadded(time.Second)},
                        "_");
}

/// What cannot be read counts as never.
engine::WallTime FromStoredText(std::string_view text) {
    const std::vector<std::string> fields = engine::Split(text, '_');
    if (text == NeverWatchedText || fields.size() != 6) return {};
    // A field that is no number becomes -1 instead of stopping the read; if ToMoment then yields
    // nothing, the default moment is returned.
    const auto field = [&](int index) { return engine::TryParseInt(fields[index]).value_or(-1); };
    return LocalTime{field(0), field(1), field(2), field(3), field(4), field(5)}.ToMoment().value_or(
        engine::WallTime());
}

/// A video was never watched later than now.
engine::WallTime WatchedNoLaterThanNow(std::string_view text) {
    const engine::WallTime now = engine::Device::WallClock();
    const engine::WallTime stored = FromStoredText(text);
    // A stored time can lie ahead if the device clock was set back. The elapsed time would then be
    // negative and pass the SkipPeriod test until the clock caught up, so the moment is capped at
    // now.
    if (stored <= now) return stored;
    WarnOfStoredValue(GameplayRVPlacementManager::PPKey_LastWatchedSkipTime, engine::Quoted(text), ToStoredText(now));
    return now;
}

}  // namespace

ENGINE_DESCRIBE(GameplayRVPlacementManager, Instance, SkipButton, SkipCanvas, TimeBeforeShowingSkip,
                OverrideShowButtonEventIfNoVideo, ButtonTransform, WaitTimeBeforeShake, ShakeTime, ShakeCurve,
                ShakeAngleRotation, UseSkipPeriod, SkipPeriod, LastWatchedDateTimeString,
                AreObstaclesDisabledByLastWatch, Setup, Show, Hide, OnGameSetupBeforeCarving, SaveLastWatchedSkipTime,
                ResetTimeLastWatched, TestShake)

bool GameplayRVPlacementManager::AreObstaclesDisabledByLastWatch() const {
    const std::chrono::duration<double> sinceWatch = engine::Device::WallClock() - LastWatchDateTime;
    // The limit is inclusive: with a SkipPeriod of 300, a video watched 300 seconds ago still
    // counts and one from 301 seconds ago doesn't. An unwatched 1970 moment is decades past an
    // ordinary period.
    return UseSkipPeriod && sinceWatch.count() <= SkipPeriod;
}

void GameplayRVPlacementManager::Setup() {
    if (UseSkipPeriod) {
        LastWatchedDateTimeString = ReadStoredText(PPKey_LastWatchedSkipTime, NeverWatchedText);
        LastWatchDateTime = WatchedNoLaterThanNow(LastWatchedDateTimeString);
    }
    SkipButton->OnClick.AddListener(this, &ThisClass::HandleClick);
    GameplayManager::Instance()->OnGameStateChanged.AddListener(this, &ThisClass::HandleStateChanged);
    VantricPlinketAdsManager::Instance()->OnRewardVideoCompletedEvent.AddListener(this,
                                                                                  &ThisClass::HandleVideoCompleted);
    // The scene may have the canvas enabled; the button starts hidden until a level's wait is
    // over.
    Hide();
}

void GameplayRVPlacementManager::Show() {
    SkipCanvas->SetEnabled(true);
    // Started by name so that Hide can stop it; the routine has no end of its own.
    StartRoutine("WaitAndShakeCRT", WaitAndShakeCRT());
}

void GameplayRVPlacementManager::Hide() {
    // A wait left running would bring the button up later, outside the level that began it.
    StopRoutine("WaitShowButtonCRT");
    StopRoutine("WaitAndShakeCRT");
    SkipCanvas->SetEnabled(false);
    // The shake can be stopped in mid-turn, which would leave the button tilted the next time it
    // shows.
    ButtonTransform->SetLocalRotation(engine::Quaternion::Identity);
}

void GameplayRVPlacementManager::OnGameSetupBeforeCarving() {
    if (!TutorialManager::IsTutorialLevel()) StartRoutine("WaitShowButtonCRT", WaitShowButtonCRT());
}

void GameplayRVPlacementManager::SaveLastWatchedSkipTime() {
    // The moment, its text and the stored entry change together here, so the period applies at
    // once and also after a restart.
    LastWatchDateTime = engine::Device::WallClock();
    LastWatchedDateTimeString = ToStoredText(LastWatchDateTime);
    engine::Store::SetText(PPKey_LastWatchedSkipTime, LastWatchedDateTimeString);
}

void GameplayRVPlacementManager::ResetTimeLastWatched() {
    LastWatchDateTime = {};
    LastWatchedDateTimeString = NeverWatchedText;
    engine::Store::Delete(PPKey_LastWatchedSkipTime);
}

void GameplayRVPlacementManager::HandleClick() {
    engine::Log::Error("Skip Button Clicked - Showing Reward Video");
    // The intent comes back with the completion event, where HandleVideoCompleted uses it to
    // recognise this button's video.
    VantricPlinketAdsManager::Instance()->ShowRewardVideoFor(VideoIntentType::NoRings);
}

void GameplayRVPlacementManager::HandleStateChanged(engine::Ref<State>, engine::Ref<State> newState) {
    // Leaving gameplay also cancels a wait that hasn't finished yet.
    if (!newState.As<GameStateGameplay>()) Hide();
}

void GameplayRVPlacementManager::HandleVideoCompleted(bool isWatched, VideoIntentType intent) {
    // The completion event is shared by the game's rewarded videos; one requested with
    // GameOverForceNext, for example, must not start a skip period.
    if (intent != VideoIntentType::NoRings) return;
    engine::Log::Error("Vtc - skip button - video watched until end = " + BoolText(isWatched));
    // A video broken off leaves the button in place, so the player can try again.
    if (!isWatched) return;
    SaveLastWatchedSkipTime();
    Hide();
}

engine::Routine GameplayRVPlacementManager::WaitShowButtonCRT() {
    co_await engine::Seconds(TimeBeforeShowingSkip);
    // With the override on, the button shows right after TimeBeforeShowingSkip. With it off,
    // availability is polled once a frame, and the button stays hidden for as long as there is no
    // video.
    while (!OverrideShowButtonEventIfNoVideo && !VantricPlinketAdsManager::Instance()->IsRewardVideoAvailable()) {
        co_await engine::NextFrame();
    }
    Show();
}

engine::Routine GameplayRVPlacementManager::WaitAndShakeCRT() {
    for (;;) {
        co_await engine::Seconds(WaitTimeBeforeShake);
        for (TimedLoop shake(ShakeTime); shake.IsRunning(); co_await engine::NextFrame()) {
            // The turn is about the z axis, in degrees: a curve value of 0.5 with an angle of 30
            // gives 15.
            ButtonTransform->SetLocalEuler({0, 0, ShakeAngleRotation * ShakeCurve.Evaluate(shake.Progress())});
            shake.Advance();
        }
        // The curve need not end at zero, so the button is set upright before the next pause.
        ButtonTransform->SetLocalRotation(engine::Quaternion::Identity);
    }
}

}  // namespace vantric
