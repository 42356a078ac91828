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

/// A range of characters that must never reach a terminal, and what they are.
struct Forbidden {
    char32_t First = 0;
    char32_t Last = 0;
    const char* What = "";
};

/// What the log must never write, listed here on its own rather than taken from the log's code, so that a character
/// that the log lets through is not missed by the check as well: whatever controls the terminal, breaks or turns a
/// line, or shows nothing.
constexpr Forbidden NeverShown[] = {
    {0x00, 0x08, "a C0 control before the tab"},
    {0x0B, 0x1F, "a C0 control after the line break"},
    {0x7F, 0x9F, "delete or a C1 control"},
    {0xAD, 0xAD, "the soft hyphen"},
    {0x061C, 0x061C, "the Arabic letter mark"},
    {0x180E, 0x180E, "the Mongolian vowel separator"},
    {0x200B, 0x200D, "a zero-width space, non-joiner or joiner"},
    {0x200E, 0x200F, "a left-to-right or right-to-left mark"},
    {0x2028, 0x2029, "the line or paragraph separator"},
    {0x202A, 0x202E, "a direction embedding, override or pop"},
    {0x2060, 0x2064, "the word joiner or an invisible operator"},
    {0x2066, 0x2069, "a direction isolate or its pop"},
    {0x206A, 0x206F, "a deprecated format control"},
    {0xFEFF, 0xFEFF, "the byte-order mark"},
    {0xFFF9, 0xFFFB, "an interlinear annotation mark"},
    {0x1BCA0, 0x1BCA3, "a shorthand format control"},
    {0x1D173, 0x1D17A, "a musical format control"},
    {0xE0001, 0xE0001, "the language tag"},
    {0xE0020, 0xE007F, "a tag character"},
};

/// Why the log's text may not be shown as it is: a byte that is no UTF-8, a character of `NeverShown`, or a line
/// longer than the log cuts its text and the object's path to. Nothing when it may.
const char* FaultOf(std::string_view text) {
    constexpr size_t longestLine = 1300;
    for (size_t lineLength = 0; !text.empty();) {
        const std::optional<char32_t> code = engine::TakeCharacter(text);
        if (!code) return "a byte that is no UTF-8";
        for (const Forbidden& forbidden : NeverShown) {
            if (*code >= forbidden.First && *code <= forbidden.Last) return forbidden.What;
        }
        lineLength = code == U'\n' ? 0 : lineLength + 1;
        if (lineLength > longestLine) return "a line too long";
    }
    return nullptr;
}

void CheckLine(const engine::LogEntry& entry) {
    const char* fault = FaultOf(entry.Text);
    if (!fault) fault = FaultOf(entry.Context);
    if (!fault) return;
    std::fprintf(stderr, "The log was given a line that is not safe to show, with %s: %s\n", fault,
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
