#pragma once

#include "core/util/timed_loop.h"

namespace vantric {

// The two routines that every tween is made of. Both show their start inside the call that starts them.
// `show` may capture only `this`, Refs and plain values: g++ 12 destroys it twice when it is part of a `co_await`.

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

}  // namespace vantric
