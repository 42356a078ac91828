/*
 * Leads a loaded scene through its levels for the benchmarks and times its frames. The constructor
 * loads the scene and steps once, StartFirstLevel begins play, TimeFrames runs a level, and
 * ContinueToNextLevel moves on from its result.
 */
#include "support/scene_play.h"

#include <chrono>
#include <numeric>

#include "core/flow/gameplay_manager.h"
#include "engine/scene/scenes.h"
#include "player/desktop_channel.h"

namespace bench {

using vantric::GameplayManager;

engine::WorldOptions QuietOptions() {
    engine::WorldOptions options = DefaultOptions();
    options.LogSink = [](const engine::LogEntry&) {};
    return options;
}

ScenePlay::ScenePlay(const std::string& scene, const engine::WorldOptions& options) : _world(options) {
    player::DesktopChannel::Install();
    engine::Scenes::Load(scene);
    Step();
}

void ScenePlay::StartFirstLevel() {
    GameplayManager::Instance()->GoToSetup();
    Step();
}

void ScenePlay::ContinueToNextLevel() {
    // Only this state is entered by hand; the game goes on to the next level by itself in the
    // steps that follow.
    vantric::GameLogic::Instance()->ChangeState<vantric::GameStatePostOver>();
    while (!GameplayManager::Instance()->IsInGameplay()) Step();
}

std::vector<double> ScenePlay::TimeFrames(const std::function<bool()>& isPlaying,
                                          const std::function<void()>& beforeFrame, int mostFrames) {
    std::vector<double> times;
    while (isPlaying() && std::ssize(times) < mostFrames) {
        beforeFrame();
        const auto began = std::chrono::steady_clock::now();
        Step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    return times;
}

void ReportFrameTimes(benchmark::State& state, std::vector<double> times) {
    // The parameter is a copy, so sorting leaves the caller's times in order of play.
    std::ranges::sort(times);
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["mean_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    // Of 200 sorted times this reads index 198, the second slowest.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

}  // namespace bench
