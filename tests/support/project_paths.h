#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

std::filesystem::path ContentFolder();
/// Content that a test program puts between each test's own files and the project's. Empty unless it adds some.
std::vector<std::filesystem::path>& AddedContentFolders();
std::filesystem::path PlayerProgram();
/// The bytes of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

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
