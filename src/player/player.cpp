#include "player/player.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/device/store.h"
#include "engine/reflect/paths.h"
#include "engine/scene/scenes.h"
#include "player/desktop_channel.h"
#include "player/frame_loop.h"
#include "player/script.h"
#include "player/window.h"

namespace player {
namespace {

/// Why the script given cannot be played; empty when it can, or when none is given.
std::string ScriptFault(const std::string& path, const std::ifstream& opened) {
    if (path.empty()) return {};
    const engine::PathExamination found = engine::ExaminePath(path);
    if (!found.Failure.empty()) return "the script cannot be read: " + found.Failure;
    if (found.IsMissing()) return "the script does not exist";
    if (!opened || found.IsFolder()) return "the script cannot be read";
    return {};
}

/// Why the store cannot be kept in the folder; empty when it can. A folder that is not there yet is made.
std::string DataFolderFault(const std::filesystem::path& path) {
    if (path.empty()) return "--data names no folder";
    engine::PathExamination found = engine::ExaminePath(path);
    // Looking at what is inside a folder asks for leave to enter it.
    if (found.IsFolder()) found = engine::ExaminePath(path / ".");
    if (!found.Failure.empty()) return "the data folder cannot be used: " + found.Failure;
    if (!found.IsMissing() && !found.IsFolder()) return "the data folder is not a folder";
    const std::string fault = engine::Store::FolderFault(path);
    return fault.empty() ? "" : "the data folder cannot be used: " + fault;
}

/// Logs the fault, if there is one, after the path that it is about, and answers whether there was one.
bool IsFaultLogged(const std::string& path, const std::string& fault) {
    if (!fault.empty())
        engine::Log::Error((path.empty() ? "" : engine::Shown(path, engine::LongestPath) + ": ") + fault);
    return !fault.empty();
}

}  // namespace

ExitStatus Play(const PlayerOptions& options) {
    FrameLoop::QuitOnSignals();
    std::ifstream script(options.Script);
    const std::string& dataFolder = options.World.DataFolder;
    if (IsFaultLogged(options.Script, ScriptFault(options.Script, script)) ||
        IsFaultLogged(dataFolder, DataFolderFault(dataFolder))) {
        return ExitStatus::BadInput;
    }

    engine::World world(options.World);
    // From the start, so that a second copy on the same folder cannot save under this one while it idles.
    engine::Store::Open();
    engine::Device::UseHostRegion();
    DesktopChannel::Install();
    // Before the scene, whose objects read the store as they are made.
    ScriptRunner runner(script, options.Script, std::cout);
    if (!runner.RunStoreHead()) {
        world.Quit();
        return ExitStatus::PlayFailed;
    }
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
        hasSucceeded = runner.Run([&] { return loop.RunScriptedFrame(); });
    }
    world.Quit();
    return hasSucceeded && world.CaughtErrorCount() == 0 ? ExitStatus::Success : ExitStatus::PlayFailed;
}

}  // namespace player
