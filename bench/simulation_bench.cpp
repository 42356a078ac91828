#include "core/flow/gameplay_manager.h"
#include "modes/simulation/simulation_choice_buttons_view.h"
#include "support/scene_play.h"

namespace bench {
namespace {

using namespace vantric;

/// A minute of play at most for a level.
constexpr int MostFramesOfALevel = 3600;

/// Takes the first answer as soon as the answers take touches.
void AnswerFirst() {
    if (!SimulationChoiceButtonsView::Instance()->GetComponent<engine::CanvasGroup>()->TakesHits) return;
    for (const auto button : engine::FindAll<SimulationChoiceButton>()) {
        if (button->GetSceneObject().Name() == "Answer 1") return button->OnClick();
    }
}

/// Plays the level to its end, and gives the milliseconds of each frame of play.
std::vector<double> PlayLevel(ScenePlay& stories) {
    return stories.TimeFrames([] { return GameplayManager::Instance()->IsInGameplay(); }, AnswerFirst,
                              MostFramesOfALevel);
}

/// Both stories of the scene, each answered by the first answer of each question.
void SimulationStories(benchmark::State& state) {
    for (auto _ : state) {
        ScenePlay stories("simulation");
        stories.StartFirstLevel();
        std::vector<double> times = PlayLevel(stories);
        int wins = GameplayManager::Instance()->IsGameWon() ? 1 : 0;
        stories.ContinueToNextLevel();
        const std::vector<double> second = PlayLevel(stories);
        wins += GameplayManager::Instance()->IsGameWon() ? 1 : 0;
        times.insert(times.end(), second.begin(), second.end());
        state.counters["won_levels"] = wins;
        ReportFrameTimes(state, times);
    }
}

BENCHMARK(SimulationStories)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bench
