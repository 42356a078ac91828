#include "engine/reflect/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

#include "engine/reflect/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A FIFO opens without waiting for its other end, and a terminal does not become the program's own.
constexpr int OutsideFileFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
constexpr size_t ReadingStep = 1 << 16;

/// An open file descriptor, closed with this object.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() { Close(); }

    int Number() const { return _number; }
    /// The system's error number when closing fails, which may be where a write is found to have failed; 0 if not.
    int Close() {
        if (_number < 0) return 0;
        return close(std::exchange(_number, -1)) == 0 ? 0 : errno;
    }

private:
    int _number;
};

/// A file opened from outside, or why it was refused.
struct OpenedFile {
    Descriptor File;
    std::uintmax_t Size = 0;
    std::string Failure;
};

std::string KindOf(fs::file_type type) {
    return "it is " + NameOfKind(type);
}

fs::file_type TypeOf(mode_t mode) {
    if (S_ISREG(mode)) return fs::file_type::regular;
    if (S_ISDIR(mode)) return fs::file_type::directory;
    if (S_ISFIFO(mode)) return fs::file_type::fifo;
    if (S_ISCHR(mode)) return fs::file_type::character;
    if (S_ISBLK(mode)) return fs::file_type::block;
    if (S_ISSOCK(mode)) return fs::file_type::socket;
    return fs::file_type::unknown;
}

/// Why `path` could not be opened: what it names where that is no regular file, as a socket or a folder, which the
/// system tells only by a number; or the system's reason.
std::string OpenFailure(const fs::path& path, int errorNumber) {
    const PathExamination found = ExaminePath(path);
    if (!found.Failure.empty()) return found.Failure;
    const bool isOther = found.Type != fs::file_type::regular && !found.IsMissing();
    return isOther ? KindOf(found.Type) : std::strerror(errorNumber);
}

/// Opens `path` with `flags` and refuses it unless the descriptor shows a regular file.
OpenedFile OpenRegularFile(const fs::path& path, int flags) {
    OpenedFile opened{Descriptor(open(path.c_str(), flags | OutsideFileFlags, 0666))};
    if (opened.File.Number() < 0) {
        opened.Failure = OpenFailure(path, errno);
        return opened;
    }
    struct stat status {};
    if (fstat(opened.File.Number(), &status) != 0) {
        opened.Failure = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        opened.Failure = KindOf(TypeOf(status.st_mode));
    }
    opened.Size = static_cast<std::uintmax_t>(status.st_size);
    return opened;
}

std::string TooLarge(std::uintmax_t size, std::uintmax_t largest) {
    return Format("it is too large: {0} bytes, where at most {1} are read", size, largest);
}

/// Reads to the end; a file that has grown past `largest` since it was examined is refused as well.
FileReading ReadToEnd(int file, std::uintmax_t size, std::uintmax_t largest) {
    std::string bytes;
    bytes.reserve(size);
    std::array<char, ReadingStep> buffer{};
    for (;;) {
        const ssize_t count = read(file, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {{}, std::strerror(errno)};
        if (count == 0) return {std::move(bytes), {}};
        const std::uintmax_t total = bytes.size() + static_cast<size_t>(count);
        if (total > largest) return {{}, TooLarge(total, largest)};
        bytes.append(buffer.data(), static_cast<size_t>(count));
    }
}

}  // namespace

std::string NameOfKind(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::character: return "a character device";
        case fs::file_type::block: return "a block device";
        case fs::file_type::socket: return "a socket";
        default: return "no regular file";
    }
}

PathExamination ExaminePath(const fs::path& path) {
    if (path.empty()) return {fs::file_type::not_found, {}};
    std::error_code error;
    // A relative path is examined from the working folder, which may have been removed.
    const fs::path absolute = fs::absolute(path, error);
    if (error) return {fs::file_type::none, "the working folder cannot be found: " + error.message()};
    const fs::file_status status = fs::status(absolute, error);
    if (error && error != std::errc::no_such_file_or_directory) return {fs::file_type::none, error.message()};
    return {status.type(), {}};
}

namespace {

/// Answers whether the walk goes on.
bool WalkWithin(const fs::path& folder, const FolderVisit& visit, const UnreadableFolder& unreadable) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code unknownType;
        const bool isFolder = entry->symlink_status(unknownType).type() == fs::file_type::directory;
        if (!(isFolder ? WalkWithin(entry->path(), visit, unreadable) : visit(*entry))) return false;
    }
    if (error && error != std::errc::no_such_file_or_directory) unreadable(folder, error);
    return true;
}

}  // namespace

void WalkFolder(const fs::path& folder, const FolderVisit& visit, const UnreadableFolder& unreadable) {
    WalkWithin(folder, visit, unreadable);
}

FileReading ReadOutsideFile(const fs::path& path, std::uintmax_t largest) {
    const OpenedFile opened = OpenRegularFile(path, O_RDONLY);
    if (!opened.Failure.empty()) return {{}, opened.Failure};
    if (opened.Size > largest) return {{}, TooLarge(opened.Size, largest)};
    try {
        return ReadToEnd(opened.File.Number(), opened.Size, largest);
    } catch (const std::bad_alloc&) {
        return {{}, "there is not enough memory to read it"};
    }
}

std::string WriteOutsideFile(const fs::path& path, std::string_view bytes) {
    OpenedFile opened = OpenRegularFile(path, O_WRONLY | O_CREAT);
    if (!opened.Failure.empty()) return opened.Failure;
    // Emptied only once it is known to be a file: a device or a FIFO is left as it was.
    if (ftruncate(opened.File.Number(), 0) != 0) return std::strerror(errno);
    while (!bytes.empty()) {
        const ssize_t count = write(opened.File.Number(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::strerror(errno);
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    const int closing = opened.File.Close();
    return closing == 0 ? std::string() : std::strerror(closing);
}

}  // namespace engine
