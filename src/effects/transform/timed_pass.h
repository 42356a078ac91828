#pragma once

#include "core/util/timed_loop.h"

namespace vantric {

// The two routines that every tween is made of, and the clock of passes that come every so often.

// Both routines show their start inside the call that starts them. `show` may capture only `this`, Refs and plain
// values: g++ 12 destroys it twice when it is part of a `co_await`.

/// Calls `show` once a frame with the progress, from 0 up to but without 1. The final value is the caller's to write,
/// since tweens differ in it.
template <class Show>
engine::Routine TimedPass(float duration, TimeBase timeBase, Show show) {
    static_assert(std::is_trivially_destructible_v<Show>);
    for (TimedLoop loop(duration, timeBase); loop.IsRunning();) {
        show(loop.Progress());
        loop.Advance();
        co_await engine::NextFrame();
    }
}

/// Calls `show` once a frame with the seconds since it began, until the routine is stopped.
template <class Show>
engine::Routine EndlessPass(TimeBase timeBase, Show show) {
    static_assert(std::is_trivially_destructible_v<Show>);
    for (TimedLoop loop(engine::Infinity, timeBase);;) {
        show(loop.Elapsed());
        loop.Advance();
        co_await engine::NextFrame();
    }
}

/// Adds this frame's scaled time to `elapsed`, and answers whether a pass that comes every `period` seconds is due.
/// The time beyond a pass counts towards the next.
inline bool IsPassDue(float& elapsed, float period) {
    elapsed += engine::Time::Delta();
    if (elapsed < period) return false;
    elapsed -= period;
    return true;
}

}  // namespace vantric
