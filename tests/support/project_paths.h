#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace test {

std::filesystem::path ContentFolder();
/// Content that a test program puts between each test's own files and the project's. Empty unless it adds some.
std::vector<std::filesystem::path>& AddedContentFolders();
std::filesystem::path PlayerProgram();
/// The bytes of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Every entry of a folder by name, with the size and a hash of each file, to tell whether anything in it changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder);

/// A fresh folder that is removed again, with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Writes a file below the folder and gives its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

}  // namespace test
