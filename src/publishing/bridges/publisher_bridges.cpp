/*
 * Holds the working parts of the publishers' bridges, which act on their own first frame and then
 * on game events. Cross promotion follows the game's state, the session bridge follows session
 * starts and menu entries, and the consent controller loads the next scene behind a flag. The
 * effects stay local: log lines, stored values, remembered times and that scene load.
 */
#include "publishing/bridges/publisher_bridges.h"

#include "core/flow/gameplay_manager.h"
#include "core/util/stored_values.h"
#include "engine/device/store.h"
#include "engine/scene/scenes.h"

namespace vantric {

ENGINE_DESCRIBE(VantricPlinketGDPR, Instance, ResetGDPRConsent, ShowGDPRBanner, ShowGDPRSettings)
ENGINE_DESCRIBE(VantricPlinketCrossPromo, Instance, OverrideIsPremium, OverrideIsPremiumValue, ShowCrossPromo,
                HideCrossPromo, OnShowCrossPromoFailure)
ENGINE_DESCRIBE(VantricDravinBridge, _isInSession, _sessionIndex, ClearStoredValues)
ENGINE_DESCRIBE(VantricMirelConsentController, NextScene, OnConsentApplied)
ENGINE_DESCRIBE(VantricMirelGameEventController, LogProgress)
ENGINE_DESCRIBE(InputTrackerViewOstrik, ENGINE_OWN(_animator), _speed, Press, Release)
ENGINE_DESCRIBE(WheelcraftToPlinketEventTrackingBridge)
ENGINE_DESCRIBE(BrontelBridge)
ENGINE_DESCRIBE(BridgeTrigger)

void VantricPlinketGDPR::ResetGDPRConsent() {
    engine::Store::SetInt("Plinket.GDPRConsent.Ads", 0);
    engine::Store::SetInt("Plinket.GDPRConsent.Analytics", 0);
}

engine::Routine VantricPlinketGDPR::ShowBannerCRT() {
    co_await engine::NextFrame();
    engine::Log::Warning("VTC - Menu - Showing GDPR Banner");
    ShowGDPRBanner();
}

void VantricPlinketCrossPromo::BeforeFirstFrame() {
    GameplayManager::Instance()->OnGameStateChanged.AddListener(this, &ThisClass::HandleStateChanged);
    // The listener hears only later changes, so the present state is handled by hand. The old
    // state can be null because the handler ignores it.
    HandleStateChanged(nullptr, GameLogic::Instance()->CurrentState);
}

void VantricPlinketCrossPromo::HandleStateChanged(engine::Ref<State>, engine::Ref<State> newState) {
    // A state other than menu or game over hides the promotion, so a newly added state hides it
    // too unless it is listed here.
    if (newState.As<GameStateMenu>() || newState.As<GameStateGameOver>()) {
        ShowCrossPromo();
    } else {
        HideCrossPromo();
    }
}

void VantricDravinBridge::ClearStoredValues() {
    engine::Store::Delete(PPKEY_LAUNCHED);
}

void VantricDravinBridge::BeforeFirstFrame() {
    GameplayManager::Instance()->OnSessionStart.AddListener(this, &ThisClass::HandleSessionStart);
    GameplayManager::Instance()->OnMenuEntered.AddListener(this, &ThisClass::HandleMenuEntered);
    // Written only while the stored value reads 0. ClearStoredValues removes the entry, so the
    // next start counts as a first launch again.
    if (ReadStoredInt(PPKEY_LAUNCHED, 0) == 0) engine::Store::SetInt(PPKEY_LAUNCHED, 1);
}

void VantricDravinBridge::HandleSessionStart() {
    constexpr int timedSessionLimit = 100;
    // Set before the limit is tested, so that later sessions still get an end time when the menu
    // is entered.
    _isInSession = true;
    // The index is raised before the comparison: sessions 1 to 99 get a start time, and from the
    // 100th on the last one is kept.
    if (++_sessionIndex >= timedSessionLimit) return;
    _dateTimeSinceLastSessionStarted = engine::Device::WallClock();
    // The first session has no predecessor, so the end time is seeded with its start, making the
    // gap between them zero.
    if (_sessionIndex == 1) _dateTimeSinceLastSessionEnded = _dateTimeSinceLastSessionStarted;
}

void VantricDravinBridge::HandleMenuEntered() {
    // Reads and clears the flag in one step. Entering the menu without a session, as at launch, or
    // twice in a row leaves the end time alone.
    if (std::exchange(_isInSession, false)) _dateTimeSinceLastSessionEnded = engine::Device::WallClock();
}

void VantricMirelConsentController::BeforeFirstFrame() {
    // Must come before the routine starts, since the routine reads the flag on its first pass.
    _allowSceneActivation = true;
    StartRoutine(LoadSceneCRT());
}

engine::Routine VantricMirelConsentController::LoadSceneCRT() {
    for (const auto load = engine::Scenes::LoadLater(NextScene); !load->IsDone; co_await engine::NextFrame()) {
        // Copied anew each frame, so a flag that changes while the scene loads still reaches the
        // load.
        load->AllowsActivation = _allowSceneActivation;
    }
}

}  // namespace vantric
