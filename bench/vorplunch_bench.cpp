/*
 * Measures the game in four ways: stepping through a level, stepping and drawing it, building it,
 * and getting from nothing to a first picture. Game owns the world and brings the scene as far as
 * its menu; StartLevel enters play, and TimeRun then runs frames until the player component is no
 * longer active. The two benchmarks that use TimeRun report frames through counters, as their own
 * time also covers set-up.
 */
#include <chrono>
#include <filesystem>
#include <numeric>

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "modes/vorplunch/vorplunch_player.h"
#include "modes/vorplunch/vorplunch_stickman.h"
#include "player/desktop_channel.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace vantric;

constexpr int BusiestLevelIndex = 9;

/// The game in its menu, about to play its busiest level, with a store on disk.
class Game {
public:
    // The world is made in the initialiser list, since the channel, the scene and the singletons
    // below need it to exist.
    Game() : _world(Options()) {
        player::DesktopChannel::Install();
        engine::Scenes::Load("vorplunch");
        Step();
        LevelManager::Instance()->SetCurrentLevelIndex(BusiestLevelIndex);
    }

    void Step() { _world.Step(FrameTime); }

    void StartLevel() {
        GameplayManager::Instance()->GoToSetup();
        Step();
    }

    /// Walks to the boss, and gives the milliseconds of `frame` for each frame on the way, in ascending order.
    template <class Frame>
    std::vector<double> TimeRun(Frame frame) {
        std::vector<double> times;
        // The player is looked up once, before the loop, so the level has to be started by then.
        for (const auto run = engine::FindFirst<Vorplunch_Player>(); run->IsActiveAndEnabled();) {
            const auto began = std::chrono::steady_clock::now();
            frame();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        }
        std::ranges::sort(times);
        return times;
    }

private:
    // Static because it runs before _world exists. Emptying the folder lets each Game start
    // without saved progress.
    static engine::WorldOptions Options() {
        engine::WorldOptions options = DefaultOptions();
        options.DataFolder = std::filesystem::temp_directory_path() / "vorplunch-bench-game";
        options.LogSink = [](const engine::LogEntry&) {};
        std::filesystem::remove_all(options.DataFolder);
        return options;
    }

    engine::World _world;
};

void ReportFrames(benchmark::State& state, const std::vector<double>& times) {
    state.counters["mean_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    // Needs ascending times, as TimeRun gives them: of 1000 this takes index 990, with nine after
    // it.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

void VorplunchSimulation(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.StartLevel();
        state.counters["people"] = static_cast<double>(engine::FindAll<Vorplunch_Stickman>().size());
        ReportFrames(state, game.TimeRun([&] { game.Step(); }));
    }
}

void VorplunchDrawnFrames(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.StartLevel();
        int mostDrawCalls = 0;
        ReportFrames(state, game.TimeRun([&] {
            // Step and capture both run inside the timed callback, so the reported milliseconds
            // are those of the two together.
            game.Step();
            engine::Drawing::Capture();
            mostDrawCalls = std::max(mostDrawCalls, engine::Drawing::Statistics().DrawCalls);
        }));
        state.counters["most_draw_calls"] = mostDrawCalls;
    }
}

void VorplunchLevelBuild(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.StartLevel();
        // The return to the menu is not timed, but the next iteration needs it to build the level
        // anew.
        state.PauseTiming();
        GameplayManager::Instance()->GoToMenu();
        game.Step();
        state.ResumeTiming();
    }
}

void VorplunchStartToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        // The level is chosen but not started, so the picture is of the menu. Tearing the world
        // down at the end of the scope is timed too.
        const Game game;
        engine::Drawing::Capture();
    }
}

BENCHMARK(VorplunchStartToFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(VorplunchSimulation)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VorplunchDrawnFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VorplunchLevelBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench
