#include "fuzz_world.h"

#include <cstdio>
#include <cstdlib>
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

/// Whether the log's text may be shown as it is: UTF-8 with no hidden character but its line breaks and tabs, and
/// no line longer than the log cuts its text and the object's path to.
bool IsSafeToShow(std::string_view text) {
    constexpr size_t longestLine = 1300;
    for (size_t lineLength = 0; !text.empty();) {
        const std::optional<char32_t> code = engine::TakeCharacter(text);
        const bool isBreak = code == U'\n';
        if (!code || (!isBreak && *code != U'\t' && engine::IsHiddenCharacter(*code))) return false;
        lineLength = isBreak ? 0 : lineLength + 1;
        if (lineLength > longestLine) return false;
    }
    return true;
}

void CheckLine(const engine::LogEntry& entry) {
    if (IsSafeToShow(entry.Text) && IsSafeToShow(entry.Context)) return;
    std::fprintf(stderr, "The log was given a line that is not safe to show: %s\n",
                 engine::Quoted(entry.Text + " [" + entry.Context + "]").c_str());
    std::abort();
}

}  // namespace

FuzzWorld::FuzzWorld() {
    std::filesystem::remove_all(OwnContent());
    std::filesystem::create_directories(OwnContent());
    _world.emplace(engine::WorldOptions{
        .ContentFolders = {OwnContent().string(), CONTENT_FOLDER}, .Seed = 1, .LogSink = CheckLine});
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
