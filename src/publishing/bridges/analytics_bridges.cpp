/*
 * Turns moments of play into progression reports and marks where a missing service would be
 * started. At its first frame the generic bridge subscribes to GameplayManager, and from then on
 * it forwards session starts, level starts and results to the virtual reports of its
 * AnalyticsBridge, whose base bodies are empty. The service entry points themselves only write an
 * error to the log.
 */
#include "publishing/bridges/analytics_bridges.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"

namespace vantric {

namespace {

constexpr std::string_view NoAnalytics = "VTC_GA not added to debug symbols";
constexpr std::string_view NoSocialSdk = "VTC_FB not added to debug symbols";

}  // namespace

ENGINE_DESCRIBE(AnalyticsBridge, IsSelfInitializing, LogPublisherType, Init, ReportProgressionStart,
                ReportProgressionStartLevel, ReportProgressionWinLevel, ReportProgressionLoseLevel)
ENGINE_DESCRIBE(GenericAnalyticsBridge, ENGINE_OWN(AnalyticsBridge))
ENGINE_DESCRIBE(TestAnalyticsEvents, LevelSlider, ENGINE_OVERLOAD(LogLevelFail), ENGINE_OVERLOAD(LogLevelFail, int))
ENGINE_DESCRIBE(SocialSdkBridge, IsSelfInitializing, AreLogsEnabled, OnInitComplete, OnHideApp)
ENGINE_DESCRIBE(TestSocialSdkEvents, LevelText, LevelSlider, ChangeLevel, LogAchievedLevel, LogAchievedLevelEvent,
                LogTutorialCompleted)
ENGINE_DESCRIBE(AttributionBridge, API_KEY)
ENGINE_DESCRIBE(VantricEventLogBridge, EVENTLOG_API_KEY)

void AnalyticsBridge::Init() {
    engine::Log::Error(NoAnalytics, this);
}

void AnalyticsBridge::BeforeFirstFrame() {
    // With the flag off, nothing here calls Init, so whoever wants the bridge started has to call
    // it.
    if (IsSelfInitializing) Init();
}

void GenericAnalyticsBridge::BeforeFirstFrame() {
    const auto game = GameplayManager::Instance();
    game->OnSessionStart.AddListener(this, [this] { AnalyticsBridge->ReportProgressionStart(); });
    game->OnGameStart.AddListener(this,
                                  [this](int levelIndex) { AnalyticsBridge->ReportProgressionStartLevel(levelIndex); });
    game->OnUnsetup.AddListener(this, &GenericAnalyticsBridge::HandleUnsetup);
}

void GenericAnalyticsBridge::HandleUnsetup(bool isQuittingGameplay) {
    // Unsetup also comes when the player quits for the menu; without this return, quitting would
    // be reported as a loss.
    if (isQuittingGameplay) return;
    const int levelIndex = LevelManager::Instance()->CurrentLevelIndex();
    // The result is read from the managers, since the event carries only the quitting flag. Index
    // 4 without a win ends in ReportProgressionLoseLevel(4).
    if (GameplayManager::Instance()->WasGameWon()) {
        AnalyticsBridge->ReportProgressionWinLevel(levelIndex);
    } else {
        AnalyticsBridge->ReportProgressionLoseLevel(levelIndex);
    }
}

void TestAnalyticsEvents::LogLevelFail(int) {
    engine::Log::Error(NoAnalytics);
}

void SocialSdkBridge::BeforeFirstFrame() {
    engine::Log::Error(NoSocialSdk, this);
}

void TestSocialSdkEvents::LogTutorialCompleted() {
    engine::Log::Error(NoSocialSdk);
}

}  // namespace vantric
