#include "fuzz_world.h"

#include <fstream>

namespace fuzz {
namespace {

/// One folder for the process, emptied for each input.
const std::filesystem::path& OwnContent() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorplunch-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        return std::filesystem::path(pattern) / "content";
    }();
    return folder;
}

}  // namespace

FuzzWorld::FuzzWorld() {
    std::filesystem::remove_all(OwnContent());
    std::filesystem::create_directories(OwnContent());
    _world.emplace(engine::WorldOptions{.ContentFolders = {OwnContent().string(), CONTENT_FOLDER},
                                        .Seed = 1,
                                        .LogSink = [](const engine::LogEntry&) {}});
}

FuzzWorld::~FuzzWorld() {
    _world.reset();
}

void FuzzWorld::WriteContent(std::string_view file, std::string_view bytes) const {
    const std::filesystem::path path = OwnContent() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void FuzzWorld::Step() {
    _world->Step(1.0 / 60);
}

}  // namespace fuzz
