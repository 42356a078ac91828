#include <chrono>
#include <numeric>
#include <set>

#include "core/flow/gameplay_manager.h"
#include "core/services/horizontal_position_input.h"
#include "engine/scene/scenes.h"
#include "modes/shardvolley/shardvolley_glass_manager.h"
#include "player/desktop_channel.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace vantric;

/// Thirty seconds of play at most for a level.
constexpr int MostFramesOfALevel = 1800;

/// The ShardVolley scene, played by a turntable that turns steadily while the cannon fires.
class Volley {
public:
    Volley() : _world(Options()) {
        player::DesktopChannel::Install();
        engine::Scenes::Load("shardvolley");
        Step();
    }

    void Step() { _world.Step(FrameTime); }

    void StartFirstLevel() {
        GameplayManager::Instance()->GoToSetup();
        Step();
    }

    /// Leaves the win for the next level, as the win screen's button does.
    void ContinueToNextLevel() {
        GameLogic::Instance()->ChangeState<GameStatePostOver>();
        while (!GameplayManager::Instance()->IsInGameplay()) Step();
    }

    /// Plays the level to its win, and gives the milliseconds of each frame of play.
    std::vector<double> PlayLevel() {
        GameplayManager& manager = *GameplayManager::Instance();
        auto& input = *engine::FindFirst<HorizontalPositionInput>();
        std::vector<double> times;
        while (!manager.IsGameWon() && static_cast<int>(times.size()) < MostFramesOfALevel) {
            input.CurrentValue += 0.75f;
            const auto began = std::chrono::steady_clock::now();
            Step();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        }
        return times;
    }

private:
    static engine::WorldOptions Options() {
        engine::WorldOptions options = DefaultOptions();
        options.LogSink = [](const engine::LogEntry&) {};
        return options;
    }

    engine::World _world;
};

std::set<engine::Ref<ShardVolleyGlass>> CurrentGlasses() {
    const auto& list = ShardVolleyGlassManager::Instance()->GlassInstances;
    return {list.begin(), list.end()};
}

void ShardVolleySimulation(benchmark::State& state) {
    for (auto _ : state) {
        Volley volley;
        volley.StartFirstLevel();
        std::vector<double> times = volley.PlayLevel();
        const auto found = engine::FindAll<ShardVolleyGlass>(engine::Inactive::Include);
        const std::set<engine::Ref<ShardVolleyGlass>> firstLevel(found.begin(), found.end());
        volley.ContinueToNextLevel();
        int reused = 0;
        for (const auto& glass : CurrentGlasses()) reused += firstLevel.contains(glass) ? 1 : 0;
        state.counters["second_level_glasses"] = static_cast<double>(CurrentGlasses().size());
        state.counters["taken_from_pool"] = reused;
        const std::vector<double> second = volley.PlayLevel();
        times.insert(times.end(), second.begin(), second.end());
        std::ranges::sort(times);
        state.counters["won_levels"] = GameplayManager::Instance()->IsGameWon() ? 2 : 1;
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["mean_ms"] =
            std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
    }
}

BENCHMARK(ShardVolleySimulation)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
