#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace vantric {

// The bridges to the analytics, social-network, attribution and event-log services, none of which this edition links.

/// Whose naming of events a report follows.
enum class LogEventsPublisherType { Plinket, Veltrask, Vantric, Gorvelle };
ENGINE_ENUM(LogEventsPublisherType, Plinket, Veltrask, Vantric, Gorvelle)

/// Where the player's progress is reported. An edition with a service overrides the reports.
class AnalyticsBridge : public engine::Component {
public:
    bool IsSelfInitializing = false;
    LogEventsPublisherType LogPublisherType = LogEventsPublisherType::Plinket;

    void Init();
    virtual void ReportProgressionStart() {}
    virtual void ReportProgressionStartLevel(int /*levelIndex*/) {}
    virtual void ReportProgressionWinLevel(int /*levelIndex*/) {}
    virtual void ReportProgressionLoseLevel(int /*levelIndex*/) {}

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(AnalyticsBridge, engine::Component)
};

/// Reports the game's sessions and levels to an AnalyticsBridge. Leaving for the menu is no result.
class GenericAnalyticsBridge : public engine::Component {
public:
    engine::Ref<vantric::AnalyticsBridge> AnalyticsBridge;

private:
    void BeforeFirstFrame() override;
    void HandleUnsetup(bool isQuittingGameplay);

    ENGINE_CLASS(GenericAnalyticsBridge, engine::Component)
};

/// Sends an analytics event by hand.
class TestAnalyticsEvents : public engine::Component {
public:
    engine::Ref<engine::Slider> LevelSlider;

    void LogLevelFail() { LogLevelFail(engine::RoundToInt(LevelSlider->Value())); }
    void LogLevelFail(int score);

    ENGINE_CLASS(TestAnalyticsEvents, engine::Component)
};

/// Starts the social network's service.
class SocialSdkBridge : public engine::Component {
public:
    bool IsSelfInitializing = false;
    bool AreLogsEnabled = false;

    void OnInitComplete() {}
    void OnHideApp(bool /*isGameShown*/) {}

private:
    void BeforeFirstFrame() override;

    ENGINE_CLASS(SocialSdkBridge, engine::Component)
};

/// Sends the social network's events by hand.
class TestSocialSdkEvents : public engine::Component {
public:
    engine::Ref<engine::TextBase> LevelText;
    engine::Ref<engine::Slider> LevelSlider;

    void ChangeLevel(float value) { LevelText->SetText(engine::ToText(engine::RoundToInt(value))); }
    void LogAchievedLevel() {}
    void LogAchievedLevelEvent(int /*valueToSum*/, const std::string& /*level*/) {}
    void LogTutorialCompleted();

    ENGINE_CLASS(TestSocialSdkEvents, engine::Component)
};

/// Holds the attribution service's key.
class AttributionBridge : public engine::Component {
public:
    std::string API_KEY;

    ENGINE_CLASS(AttributionBridge, engine::Component)
};

/// Holds the event-log service's key.
class VantricEventLogBridge : public engine::Component {
public:
    std::string EVENTLOG_API_KEY;

    ENGINE_CLASS(VantricEventLogBridge, engine::Component)
};

}  // namespace vantric
