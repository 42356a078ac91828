/*
 * Fills a folder with file system entries that a reader must refuse, and pairs each path with the
 * expected reason. A step that fails throws, so a test does not go on with a partial set.
 */
#include "support/odd_files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace test {
namespace {

namespace fs = std::filesystem;

// Equals 4294967296, the number that the reason for the large file spells out.
constexpr std::uintmax_t FourGigabytes = std::uintmax_t{4} << 30;

/// The socket's file stays when its descriptor is closed.
void MakeSocket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, since the terminating zero needs a place.
    if (path.native().size() >= sizeof(address.sun_path)) throw std::runtime_error("the socket's path is too long");
    std::strcpy(address.sun_path, path.c_str());
    const int socketFile = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool isBound = bind(socketFile, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    // Closing before the check releases the descriptor on both paths.
    close(socketFile);
    if (!isBound) throw std::runtime_error("cannot make the socket " + path.string());
}

}  // namespace

std::vector<OddFile> MakeOddFiles(const fs::path& folder, const std::string& extension) {
    const auto named = [&](const std::string& kind) { return folder / (kind + extension); };
    fs::create_directories(folder);
    if (mkfifo(named("fifo").c_str(), 0644) != 0) throw std::runtime_error("cannot make a FIFO");
    fs::create_symlink("/dev/zero", named("zero"));
    fs::create_directory(named("folder"));
    MakeSocket(named("socket"));
    // The target is a bare file name, which resolves from the link's own folder, so a relative
    // `folder` works too.
    fs::create_symlink(named("fifo").filename(), named("link"));
    std::ofstream{named("large")};
    fs::resize_file(named("large"), FourGigabytes);
    return {{named("fifo"), "it is a FIFO"},     {named("zero"), "it is a character device"},
            {named("folder"), "it is a folder"}, {named("socket"), "it is a socket"},
            {named("link"), "it is a FIFO"},     {named("large"), "it is too large: 4294967296 bytes, where at most "}};
}

}  // namespace test
