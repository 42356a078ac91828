#include <chrono>
#include <numeric>

#include "core/flow/gameplay_manager.h"
#include "engine/scene/scenes.h"
#include "modes/simulation/simulation_choice_buttons_view.h"
#include "player/desktop_channel.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace vantric;

/// A minute of play at most for a level.
constexpr int MostFramesOfALevel = 3600;

/// The story scene, played by a player who always takes the first answer as soon as the answers take touches.
class Stories {
public:
    Stories() : _world(Options()) {
        player::DesktopChannel::Install();
        engine::Scenes::Load("simulation");
        Step();
    }

    void Step() { _world.Step(FrameTime); }

    void StartFirstLevel() {
        GameplayManager::Instance()->GoToSetup();
        Step();
    }

    void ContinueToNextLevel() {
        GameLogic::Instance()->ChangeState<GameStatePostOver>();
        while (!GameplayManager::Instance()->IsInGameplay()) Step();
    }

    /// Plays the level to its end, and gives the milliseconds of each frame of play.
    std::vector<double> PlayLevel() {
        GameplayManager& manager = *GameplayManager::Instance();
        std::vector<double> times;
        while (manager.IsInGameplay() && static_cast<int>(times.size()) < MostFramesOfALevel) {
            AnswerFirst();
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

    static void AnswerFirst() {
        if (!SimulationChoiceButtonsView::Instance()->GetComponent<engine::CanvasGroup>()->TakesHits) return;
        for (const auto button : engine::FindAll<SimulationChoiceButton>()) {
            if (button->GetSceneObject().Name() == "Answer 1") return button->OnClick();
        }
    }

    engine::World _world;
};

void SimulationStories(benchmark::State& state) {
    for (auto _ : state) {
        Stories stories;
        stories.StartFirstLevel();
        std::vector<double> times = stories.PlayLevel();
        int wins = GameplayManager::Instance()->IsGameWon() ? 1 : 0;
        stories.ContinueToNextLevel();
        const std::vector<double> second = stories.PlayLevel();
        wins += GameplayManager::Instance()->IsGameWon() ? 1 : 0;
        times.insert(times.end(), second.begin(), second.end());
        std::ranges::sort(times);
        state.counters["won_levels"] = wins;
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["mean_ms"] =
            std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
    }
}

BENCHMARK(SimulationStories)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
