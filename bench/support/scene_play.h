#pragma once

#include <functional>

#include "support/bench_world.h"

namespace bench {

/// The default options, with a log that prints nothing.
engine::WorldOptions QuietOptions();

/// A scene of the game, loaded as the player loads it, and led through its levels as its screens' buttons do.
class ScenePlay {
public:
    explicit ScenePlay(const std::string& scene, const engine::WorldOptions& options = QuietOptions());

    void Step() { _world.Step(FrameTime); }
    void StartFirstLevel();
    /// Leaves the result of a level for the next one, and runs until it is in play.
    void ContinueToNextLevel();

    /// Runs at most `mostFrames` frames while `isPlaying` holds, with `beforeFrame` ahead of each frame and not timed,
    /// and gives the milliseconds of each frame.
    std::vector<double> TimeFrames(const std::function<bool()>& isPlaying, const std::function<void()>& beforeFrame,
                                   int mostFrames);

private:
    engine::World _world;
};

/// The number of frames, and their mean and 99th percentile in milliseconds, as counters.
void ReportFrameTimes(benchmark::State& state, std::vector<double> times);

}  // namespace bench
