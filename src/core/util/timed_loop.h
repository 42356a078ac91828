#pragma once

#include "engine/engine.h"

namespace vantric {

/// Which clock something runs on. Scaled time stands still in a pause.
enum class TimeBase { Scaled, Real };

constexpr TimeBase ScaledIf(bool usesScaledTime) {
    return usesScaledTime ? TimeBase::Scaled : TimeBase::Real;
}

/// The length of this frame on that clock.
inline float FrameTime(TimeBase timeBase) {
    return timeBase == TimeBase::Scaled ? engine::Time::Delta() : engine::Time::RealDelta();
}

/// The clock of a routine that does something every frame for a while:
///
///     for (TimedLoop loop(Duration); loop.Advance(); co_await engine::NextFrame()) Show(loop.Progress());
///
/// A loop that begins by showing progress 0 asks `IsRunning` in its condition, and calls `Advance` in its body.
class TimedLoop {
public:
    explicit TimedLoop(float duration, TimeBase timeBase = TimeBase::Scaled)
        : _duration(duration), _timeBase(timeBase) {}

    bool IsRunning() const { return _elapsed < _duration; }

    /// Counts this frame and answers true, unless the time was up already.
    bool Advance() {
        if (!IsRunning()) return false;
        _elapsed += FrameTime(_timeBase);
        return true;
    }

    float Elapsed() const { return _elapsed; }
    /// In 0..1; 1 for a duration of 0 or less.
    float Progress() const { return engine::Clamp01(UnclampedProgress()); }
    /// Passes 1 in the last frame.
    float UnclampedProgress() const { return _duration > 0 ? _elapsed / _duration : 1; }

private:
    float _duration;
    TimeBase _timeBase;
    float _elapsed = 0;
};

/// Adds this frame's scaled time to `elapsed`, and answers whether a pass that comes every `period` seconds is due.
/// The time beyond a pass counts towards the next.
inline bool IsPassDue(float& elapsed, float period) {
    elapsed += engine::Time::Delta();
    if (elapsed < period) return false;
    elapsed -= period;
    return true;
}

}  // namespace vantric
