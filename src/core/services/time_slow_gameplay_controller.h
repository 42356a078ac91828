#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// One slow-motion moment.
struct SlowdownData {
    std::string ID;
    /// Over 0..1 of the duration.
    engine::Curve LerpCurve = engine::Curve::Constant(1);
    /// In real seconds.
    float Duration = 1;
    /// Otherwise the last time scale stays in force.
    bool ResetOnEnd = false;
    /// The time scale at the curve's values 0 and 1.
    engine::Vector2 TimeScaleRange{0.1f, 1};

    ENGINE_STRUCT(SlowdownData)
};

/// Drives the time scale along a curve for a span of real time. A pause holds the slowdown where it is.
class TimeSlowGameplayController : public SingletonMono<TimeSlowGameplayController, GameplayBehaviourBase> {
public:
    // The default slowdown, which ends at normal speed.
    engine::Curve TimeCurve = engine::Curve::Constant(1);
    engine::Vector2 TimeCurveRange{0.1f, 1};
    float RealtimeSlowdownDuration = 1;

    /// Whether a new slowdown may replace a running one.
    bool CanRestartSlowdown = true;
    std::vector<SlowdownData> SlowdownDataList;

    void StartSlowdown();
    /// Starts every listed slowdown of that ID in turn.
    void StartSlowdown(const std::string& id);
    void StartSlowdown(const SlowdownData& data);
    void StartSlowdown(engine::Curve curve, float duration, bool resetOnEnd, float lowValue, float highValue);
    /// Goes back to normal speed, unless the game is paused.
    void StopSlowdown();

    void Setup() override { _isPaused = false; }
    void Pause() override { _isPaused = true; }
    void Resume() override { _isPaused = false; }
    void Stop() override;
    void Unsetup(bool /*isQuittingGameplay*/) override { Stop(); }

private:
    void SetScaleUnlessPaused(float scale) const;
    engine::Routine SlowdownCRT(SlowdownData data);

    engine::RoutineHandle _slowdownCRT;
    bool _isPaused = false;

    ENGINE_CLASS(TimeSlowGameplayController, GameplayBehaviourBase)
};

}  // namespace vantric
