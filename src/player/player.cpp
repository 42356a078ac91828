#include "player/player.h"

#include <filesystem>
#include <iostream>
#include <new>
#include <sstream>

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

/// A script is read whole before the run. The longest that the tests play are some 5 MB.
constexpr std::uintmax_t LargestScript = 64 << 20;

/// Why the script given cannot be played; empty when it can, or when none is given. Its text goes to `text`.
std::string ScriptFault(const std::string& path, std::string& text) {
    if (path.empty()) return {};
    if (engine::ExaminePath(path).IsMissing()) return "the script does not exist";
    engine::FileReading reading = engine::ReadOutsideFile(path, LargestScript);
    if (!reading.Failure.empty()) return "the script cannot be read: " + reading.Failure;
    text = std::move(reading.Bytes);
    return {};
}

/// Memory held back while the scene loads. When the load runs out of memory, this is given up and the load fails at
/// once, so that taking down what it had built, which needs memory as well, has room to work.
class MemoryCushion {
public:
    MemoryCushion() {
        cushion.reset(new char[Size]);
        _previous = std::set_new_handler(&GiveUp);
    }
    MemoryCushion(const MemoryCushion&) = delete;
    MemoryCushion& operator=(const MemoryCushion&) = delete;
    ~MemoryCushion() {
        std::set_new_handler(_previous);
        cushion.reset();
    }

private:
    static constexpr size_t Size = 64 << 20;

    static void GiveUp() {
        cushion.reset();
        throw std::bad_alloc();
    }

    static inline std::unique_ptr<char[]> cushion;
    std::new_handler _previous = nullptr;
};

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
    std::string scriptText;
    const std::string& dataFolder = options.World.DataFolder;
    if (IsFaultLogged(options.Script, ScriptFault(options.Script, scriptText)) ||
        IsFaultLogged(dataFolder, DataFolderFault(dataFolder))) {
        return ExitStatus::BadInput;
    }
    std::istringstream script(std::move(scriptText));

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
        const MemoryCushion cushion;
        if (!options.IsHeadless) {
            window = std::make_unique<Window>();
            engine::Audio::OpenSoundCard();
        }
        engine::Scenes::Load(options.Scene);
    } catch (const engine::Error& error) {
        engine::Log::Error(error.what());
        return ExitStatus::BadInput;
    } catch (const std::bad_alloc&) {
        IsFaultLogged(options.Scene, "there is not enough memory to load it");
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
