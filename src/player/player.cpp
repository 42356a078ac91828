#include "player/player.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "player/script.h"

namespace player {
namespace {

/// A frame that took longer counts as this long, so that a hitch does not carry things through walls.
constexpr double LongestFrame = 0.1;

volatile std::sig_atomic_t wasSignalled = 0;

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { wasSignalled = 1; });
    // A reader that has gone must not cost the player the final save.
    std::signal(SIGPIPE, SIG_IGN);
}

/// Answers false once the run should end.
bool RunFrame(engine::World& world, double seconds) {
    world.Step(seconds);
    return !wasSignalled && !world.IsQuitRequested();
}

void RunInRealTime(engine::World& world) {
    using Clock = std::chrono::steady_clock;
    double seconds = ScriptFrameTime;
    for (Clock::time_point began = Clock::now(); RunFrame(world, seconds);) {
        std::this_thread::sleep_until(began + std::chrono::duration<double>(ScriptFrameTime));
        const Clock::time_point previous = std::exchange(began, Clock::now());
        seconds = std::min(std::chrono::duration<double>(began - previous).count(), LongestFrame);
    }
}

}  // namespace

ExitStatus Play(const PlayerOptions& options) {
    QuitOnSignals();
    std::ifstream script(options.Script);
    if (!options.Script.empty() && (!script || std::filesystem::is_directory(options.Script))) {
        engine::Log::Error(options.Script + ": the script cannot be read");
        return ExitStatus::BadInput;
    }

    engine::World world(options.World);
    try {
        engine::Scenes::Load(options.Scene);
    } catch (const engine::Error& error) {
        engine::Log::Error(error.what());
        return ExitStatus::BadInput;
    }

    bool hasSucceeded = true;
    if (options.Script.empty()) {
        RunInRealTime(world);
    } else {
        ScriptRunner runner([&] { return RunFrame(world, ScriptFrameTime); }, std::cout);
        hasSucceeded = runner.Run(script, options.Script);
    }
    world.Quit();
    return hasSucceeded && world.CaughtErrorCount() == 0 ? ExitStatus::Success : ExitStatus::PlayFailed;
}

}  // namespace player
