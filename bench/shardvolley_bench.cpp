#include <set>

#include "core/flow/gameplay_manager.h"
#include "core/services/horizontal_position_input.h"
#include "modes/shardvolley/shardvolley_glass_manager.h"
#include "support/scene_play.h"

namespace bench {
namespace {

using namespace vantric;

/// Thirty seconds of play at most for a level.
constexpr int MostFramesOfALevel = 1800;

/// Plays the level to its win with a turntable that turns steadily while the cannon fires, and gives the
/// milliseconds of each frame of play.
std::vector<double> PlayLevel(ScenePlay& volley) {
    auto& input = *engine::FindFirst<HorizontalPositionInput>();
    return volley.TimeFrames([] { return !GameplayManager::Instance()->IsGameWon(); },
                             [&] { input.CurrentValue += 0.75f; }, MostFramesOfALevel);
}

std::set<engine::Ref<ShardVolleyGlass>> CurrentGlasses() {
    const auto& list = ShardVolleyGlassManager::Instance()->GlassInstances;
    return {list.begin(), list.end()};
}

void ShardVolleySimulation(benchmark::State& state) {
    for (auto _ : state) {
        ScenePlay volley("shardvolley");
        volley.StartFirstLevel();
        std::vector<double> times = PlayLevel(volley);
        const auto found = engine::FindAll<ShardVolleyGlass>(engine::Inactive::Include);
        const std::set<engine::Ref<ShardVolleyGlass>> firstLevel(found.begin(), found.end());
        volley.ContinueToNextLevel();
        int reused = 0;
        for (const auto& glass : CurrentGlasses()) reused += firstLevel.contains(glass) ? 1 : 0;
        state.counters["second_level_glasses"] = static_cast<double>(CurrentGlasses().size());
        state.counters["taken_from_pool"] = reused;
        const std::vector<double> second = PlayLevel(volley);
        times.insert(times.end(), second.begin(), second.end());
        state.counters["won_levels"] = GameplayManager::Instance()->IsGameWon() ? 2 : 1;
        ReportFrameTimes(state, times);
    }
}

BENCHMARK(ShardVolleySimulation)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
