#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// A path that names no file a reader should take, and the start of the reason it gives.
struct OddFile {
    std::filesystem::path Path;
    std::string Reason;
};

/// Makes in `folder` one of each thing that a file from outside may be instead of a file that can be read, named
/// "KIND`extension`": a FIFO, a link to /dev/zero, a folder, a socket, a link to the FIFO, and a file of 4 GB that
/// takes no room on the disk, larger than any reader takes. Opening any of them for reading may block or never end.
std::vector<OddFile> MakeOddFiles(const std::filesystem::path& folder, const std::string& extension);

}  // namespace test
