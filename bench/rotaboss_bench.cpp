/*
 * Plays one level unattended and reports how long its frames took. PlaySecondShift builds a world,
 * starts the level, moves each worker to a fixed place and steps until play ends; the benchmark
 * turns the returned times into counters. The benchmark's own time covers the whole run, set-up
 * included, so single frames show only in the counters.
 */
#include <chrono>
#include <filesystem>
#include <numeric>

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "engine/scene/scenes.h"
#include "modes/rotaboss/rotaboss_worker_controller.h"
#include "player/desktop_channel.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace vantric;

/// Each frame's milliseconds, in ascending order, and whether the shift was won.
struct Shift {
    std::vector<double> Times;
    bool IsWon = false;
};

/// The store's second shift, its workers put down beside the jobs, played until it ends.
Shift PlaySecondShift() {
    engine::WorldOptions options = DefaultOptions();
    options.DataFolder = std::filesystem::temp_directory_path() / "rotaboss-bench";
    options.LogSink = [](const engine::LogEntry&) {};
    // Cleared before the world is made, so nothing saved by an earlier run can alter this one.
    std::filesystem::remove_all(options.DataFolder);
    engine::World world(options);
    player::DesktopChannel::Install();
    engine::Scenes::Load("rotaboss");
    world.Step(FrameTime);
    // Indices count from 0, and the choice has to be made before GoToSetup starts the level.
    LevelManager::Instance()->SetCurrentLevelIndex(1);
    GameplayManager::Instance()->GoToSetup();
    world.Step(FrameTime);

    const std::pair<const char*, engine::Vector3> places[] = {
        {"Ben", {-3, 0, 6.5f}}, {"Ann", {-3, 0, -5.3f}}, {"Cid", {3, 0, 2.4f}}, {"Dee", {3.2f, 0, -3.3f}}};
    for (const auto& [name, place] : places) {
        // The workers are found by their path in the level, so this has to follow the step after
        // GoToSetup.
        const auto worker = engine::FromValue<engine::Ref<RotaBossWorkerController>>(
            std::string("/StoreTwo(Clone)/") + name, engine::PathResolver());
        worker->PickUp();
        worker->MovePickUp(place);
        worker->Drop(true);
    }

    std::vector<double> times;
    // At most 3600 frames, a minute of play at 60 a second, in case the level does not end.
    while (GameplayManager::Instance()->IsInGameplay() && times.size() < 60 * 60) {
        const auto began = std::chrono::steady_clock::now();
        world.Step(FrameTime);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    std::ranges::sort(times);
    return {times, GameplayManager::Instance()->IsGameWon()};
}

void RotaBossSimulation(benchmark::State& state) {
    for (auto _ : state) {
        const auto [times, isWon] = PlaySecondShift();
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["won"] = isWon ? 1 : 0;
        state.counters["mean_ms"] =
            std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        // Relies on the ascending order: of 3600 times this takes index 3564, with 35 after it.
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
        state.counters["max_ms"] = times.back();
    }
}

BENCHMARK(RotaBossSimulation)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
