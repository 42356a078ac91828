#include "player/player.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/device/store.h"
#include "engine/scene/scenes.h"
#include "player/desktop_channel.h"
#include "player/frame_loop.h"
#include "player/script.h"
#include "player/window.h"

namespace player {
namespace {

/// Why the script given cannot be played; empty when it can, or when none is given.
std::string_view ScriptFault(const std::string& path, const std::ifstream& opened) {
    if (path.empty()) return {};
    if (!std::filesystem::exists(path)) return "the script does not exist";
    if (!opened || std::filesystem::is_directory(path)) return "the script cannot be read";
    return {};
}

}  // namespace

ExitStatus Play(const PlayerOptions& options) {
    FrameLoop::QuitOnSignals();
    std::ifstream script(options.Script);
    if (const std::string_view fault = ScriptFault(options.Script, script); !fault.empty()) {
        engine::Log::Error(options.Script + ": " + std::string(fault));
        return ExitStatus::BadInput;
    }

    engine::World world(options.World);
    // From the start, so that a second copy on the same folder cannot save under this one while it idles.
    engine::Store::Open();
    engine::Device::UseHostRegion();
    DesktopChannel::Install();
    std::unique_ptr<Window> window;
    try {
        if (!options.IsHeadless) {
            window = std::make_unique<Window>();
            engine::Audio::OpenSoundCard();
        }
        engine::Scenes::Load(options.Scene);
    } catch (const engine::Error& error) {
        engine::Log::Error(error.what());
        return ExitStatus::BadInput;
    }

    FrameLoop loop(window.get());
    bool hasSucceeded = true;
    if (options.Script.empty()) {
        loop.RunInRealTime();
    } else {
        ScriptRunner runner([&] { return loop.RunScriptedFrame(); }, std::cout);
        hasSucceeded = runner.Run(script, options.Script);
    }
    world.Quit();
    return hasSucceeded && world.CaughtErrorCount() == 0 ? ExitStatus::Success : ExitStatus::PlayFailed;
}

}  // namespace player
