/*
 * Gives tests their fixed paths, a temporary folder that lives as long as its object, and ways to
 * read files and compare folders.
 */
#include "support/project_paths.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

fs::path ContentFolder() {
    return PROJECT_FOLDER "/content";
}
std::vector<fs::path>& AddedContentFolders() {
    // One list for the whole process: callers get a reference, and what they add stays.
    static std::vector<fs::path> folders;
    return folders;
}
fs::path PlayerProgram() {
    return BUILD_FOLDER "/vorplunch";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "vorplunch-XXXXXX";
    // The call replaces the X's in place, so the pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code the removal reports failure without throwing, as a destructor must.
    fs::remove_all(_path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& name, std::string_view bytes) const {
    fs::path file = _path / name;
    // Lets `name` contain folders of its own, such as "a/b.txt".
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the file is written out before
    // its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string ReadFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string bytes = entry.is_regular_file() ? ReadFile(entry.path()) : "";
        const std::string fingerprint =
            std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>()(bytes));
        // Subfolders are listed but not entered, so changes inside them do not show.
        entries[entry.path().filename().string()] = entry.is_regular_file() ? fingerprint : "no file";
    }
    return entries;
}

std::string TemporaryFolder::Read(const fs::path& name) const {
    return ReadFile(_path / name);
}

}  // namespace test
