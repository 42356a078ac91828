#pragma once

#include "core/flow/state.h"
#include "core/services/singleton_mono.h"
#include "engine/animation/animator.h"
#include "engine/device/device.h"

namespace vantric {

// The bridges to the publishers' services. This edition links none of them: each bridge keeps its own books, and has
// nobody to report to.

/// Asks for the player's consent, a frame after the start.
class VantricPlinketGDPR : public SingletonMono<VantricPlinketGDPR> {
public:
    void ResetGDPRConsent();
    void ShowGDPRBanner() {}
    void ShowGDPRSettings() {}

private:
    void BeforeFirstFrame() override { StartRoutine(ShowBannerCRT()); }
    engine::Routine ShowBannerCRT();

    ENGINE_CLASS(VantricPlinketGDPR, engine::Component)
};

/// Advertises the publisher's other games in the menu and after a loss.
class VantricPlinketCrossPromo : public SingletonMono<VantricPlinketCrossPromo> {
public:
    bool OverrideIsPremium = false;
    bool OverrideIsPremiumValue = false;

    void ShowCrossPromo() { engine::Log::Warning("VTC - Show Cross Promo"); }
    void HideCrossPromo() { engine::Log::Warning("VTC - Hide Cross Promo"); }
    void OnShowCrossPromoFailure() { engine::Log::Warning("VTC - Show Cross Promo - Failure"); }

private:
    void BeforeFirstFrame() override;
    void HandleStateChanged(engine::Ref<State> oldState, engine::Ref<State> newState);

    ENGINE_CLASS(VantricPlinketCrossPromo, engine::Component)
};

/// Notes the first launch, and when the player's sessions begin and end.
class VantricDravinBridge : public engine::Component {
public:
    static constexpr std::string_view PPKEY_LAUNCHED = "DravinLaunched";

    void ClearStoredValues();

private:
    void BeforeFirstFrame() override;
    void HandleSessionStart();
    void HandleMenuEntered();

    bool _isInSession = false;
    int _sessionIndex = 0;
    engine::WallTime _dateTimeSinceLastSessionEnded;
    engine::WallTime _dateTimeSinceLastSessionStarted;

    ENGINE_CLASS(VantricDravinBridge, engine::Component)
};

/// The start scene of a publisher that wants consent before the game. With nobody to ask, the gate is open at once.
class VantricMirelConsentController : public engine::Component {
public:
    /// The scene that follows the start scene.
    std::string NextScene = "vorplunch";

    void OnConsentApplied() { _allowSceneActivation = true; }

private:
    void BeforeFirstFrame() override;
    engine::Routine LoadSceneCRT();

    bool _allowSceneActivation = false;

    ENGINE_CLASS(VantricMirelConsentController, engine::Component)
};

/// Holds whether that publisher hears of the player's progress.
class VantricMirelGameEventController : public engine::Component {
public:
    bool LogProgress = true;

    ENGINE_CLASS(VantricMirelGameEventController, engine::Component)
};

/// A publisher's picture of a finger that presses and releases.
class InputTrackerViewOstrik : public engine::Component {
public:
    void Press() { _animator->Play("Press"); }
    void Release() { _animator->Play("Release"); }

private:
    void WhenCreated() override { _animator->SetFloat("Speed", _speed); }

    engine::Ref<engine::Animator> _animator;
    float _speed = 1;

    ENGINE_CLASS(InputTrackerViewOstrik, engine::Component)
};

/// Marks where the game's and the videos' events would go to the publisher's tracking.
class WheelcraftToPlinketEventTrackingBridge : public engine::Component {
    ENGINE_CLASS(WheelcraftToPlinketEventTrackingBridge, engine::Component)
};

/// Marks where a further publisher's service would be started.
class BrontelBridge : public engine::Component {
    ENGINE_CLASS(BrontelBridge, engine::Component)
};

/// Marks an object from which a bridge would be triggered.
class BridgeTrigger : public engine::Component {
    ENGINE_CLASS(BridgeTrigger, engine::Component)
};

}  // namespace vantric
