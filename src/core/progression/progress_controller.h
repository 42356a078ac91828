#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// Keeps how far the level has come, and reports each of its progress points once.
class ProgressController : public SingletonMono<ProgressController> {
public:
    bool CanReduceValue = false;
    std::vector<float> ProgressPointValues;
    /// One for each point; missing ones count as not passed.
    std::vector<bool> ProgressPointsPassed;
    float ProgressValue = 0;

    SafeEvent<float> OnProgressValueChanged;
    /// Once for a change, however many points it passed.
    SafeEvent<> OnReportProgressPointPassed;
    /// Asks the views to jump to the value.
    SafeEvent<float> OnInstantlyUpdateProgress;

    void SetProgress(float newProgress);
    void ResetProgress();

    void OnGameStart(int level);
    void OnGameEnd(int level);

private:
    void BeforeFirstFrame() override;
    /// Answers whether any point was newly passed.
    bool MarkPassedPoints();

    ENGINE_CLASS(ProgressController, engine::Component)
};

/// Resets the progress when a level starts.
class ProgressBridge : public engine::Component {
    void BeforeFirstFrame() override;

    ENGINE_CLASS(ProgressBridge, engine::Component)
};

}  // namespace vantric
