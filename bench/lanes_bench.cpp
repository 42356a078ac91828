/*
 * Times a lane level's whole life: its text is parsed, its pieces are built, and they are cleared
 * away again. The level object is made once and handed to the level manager before the first
 * Setup; every round then parses the same text into it again.
 */
#include "core/flow/level_manager.h"
#include "modes/templates/straight_runner_level_controller.h"
#include "support/bench_world.h"

namespace bench {
namespace {

std::string LevelText(int64_t cellCount) {
    constexpr int laneCount = 4;
    std::string text;
    for (int lane = 0; lane < laneCount; ++lane) {
        // Each pass writes a piece and an empty cell, hence the step of 2: 1,000 cells give four
        // lanes of 250, with 125 coins in each. The word must match the ID in the builder's
        // LevelPieceList.
        for (int64_t cell = 0; cell < cellCount / laneCount; cell += 2) text += "coin;_;";
        text += '\n';
    }
    return text;
}

/// Every other cell holds a piece. Clearing the level away is part of the time.
void LanesParseAndBuild(benchmark::State& state) {
    engine::World world(DefaultOptions());
    const auto builder = Load(R"({"name": "Level", "components": [{"class": "LevelManager"},
        {"class": "GenericStraightRunnerLevelController", "FinishLineTransform": "/Finish", "LevelRootTransform": ".",
         "LevelPieceList": [{"ID": "coin", "Template": "/Coin"}]}]}, {"name": "Finish"}, {"name": "Coin"})")
                             ->GetComponent<vantric::GenericStraightRunnerLevelController>();
    const auto level = std::make_shared<vantric::LevelDataSerializable_GenericRunnerLanes>();
    level->LevelDataAreaString = LevelText(state.range());
    vantric::LevelManager::Instance()->CurrentLevelData = level;
    Measure(state, [&] {
        level->ConvertStringsToData();
        builder->Setup();
        builder->Unsetup(false);
        // Stepping inside the timing counts any clearing left to the next frame and keeps it from
        // piling up over rounds.
        world.Step(FrameTime);
    });
    state.SetComplexityN(state.range());
}

BENCHMARK(LanesParseAndBuild)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace bench
