#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "engine/scene/scenes.h"
#include "modes/paunchrally/paunchrally_ai_controller.h"
#include "player/desktop_channel.h"
#include "support/bench_world.h"

namespace bench {
namespace {

using namespace vantric;

/// The race scene in the middle of its second level: three racers, four platforms of pickups and rows of walls.
class Race {
public:
    Race() : _world(Options()) {
        player::DesktopChannel::Install();
        engine::Scenes::Load("paunchrally");
        _world.Step(FrameTime);
        LevelManager::Instance()->SetCurrentLevelIndex(1);
        GameplayManager::Instance()->GoToSetup();
        // Far enough for the rivals to be eating and punching.
        for (int frame = 0; frame < 300; ++frame) _world.Step(FrameTime);
    }

private:
    static engine::WorldOptions Options() {
        engine::WorldOptions options = DefaultOptions();
        options.LogSink = [](const engine::LogEntry&) {};
        return options;
    }

    engine::World _world;
};

void PaunchRallyRaceFrame(benchmark::State& state) {
    Race race;
    MeasureFrames(state);
}
BENCHMARK(PaunchRallyRaceFrame)->Unit(benchmark::kMillisecond);

/// One frame of a rival's thought while it walks a path it already has.
void PaunchRallyFollowPath(benchmark::State& state) {
    Race race;
    const auto rival = engine::FindFirst<PaunchRallyAiController>();
    Measure(state, [&] { rival->Think(); });
    state.counters["corners"] = static_cast<double>(rival->CurrentPath().Corners().size());
}
BENCHMARK(PaunchRallyFollowPath)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace bench
