#include "engine/device/internal/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/reflect/text.h"

namespace engine {
namespace {

/// Without blocking, which opening a pipe for reading would.
constexpr int OpenFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

int OpenWithMode(const char* path, int flags, int mode) {
    return open(path, flags, mode);
}

/// Whether the answer is that this user may not do what was asked, rather than that it cannot be done.
bool IsRefused(int number) {
    return number == EACCES || number == EPERM;
}

/// Whether a file that cannot be opened to be written may still open to be read: a lock needs no more.
bool MayOpenForReading(int number) {
    return IsRefused(number) || number == EROFS || number == EISDIR || number == ETXTBSY;
}

std::string Cause(int number) {
    return std::generic_category().message(number);
}

}  // namespace

std::string ShownPath(const std::filesystem::path& path) {
    return Shown(path.string(), LongestPath);
}

FolderLock::FolderLock(std::filesystem::path file) : _file(std::move(file)) {}

FolderLock::~FolderLock() {
    // Closing the file lets the lock go; so does the end of the process, however it ends.
    if (IsHeld()) close(_descriptor);
}

LockingCalls& FolderLock::Calls() {
    static LockingCalls calls{OpenWithMode, flock};
    return calls;
}

bool FolderLock::TryTake() {
    if (IsHeld()) return true;
    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    const int descriptor = OpenFile();
    if (Calls().Lock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        _descriptor = descriptor;
        return true;
    }
    const int number = errno;
    close(descriptor);
    if (number == EWOULDBLOCK) return false;
    throw Failure(LockError::Kind::NobodyCanLock, number);
}

/// The file is made only where it is named: made through a link that points at nothing, it would appear wherever the
/// link points.
int FolderLock::OpenFile() const {
    int descriptor = Calls().Open(_file.c_str(), O_RDWR | OpenFlags, 0);
    if (descriptor < 0 && errno == ENOENT) {
        descriptor = Calls().Open(_file.c_str(), O_RDWR | O_CREAT | O_EXCL | OpenFlags, 0644);
        // Another copy may have made it in the meantime.
        if (descriptor < 0 && errno == EEXIST) descriptor = Calls().Open(_file.c_str(), O_RDWR | OpenFlags, 0);
        if (descriptor < 0 && (IsRefused(errno) || errno == EROFS))
            throw Failure(LockError::Kind::FolderReadOnly, errno);
    }
    if (descriptor < 0 && MayOpenForReading(errno)) descriptor = OpenToRead();
    if (descriptor < 0) throw Failure(LockError::Kind::NobodyCanLock, errno);
    return descriptor;
}

/// A lock file that this user may not even read may be one that another copy holds.
int FolderLock::OpenToRead() const {
    const int descriptor = Calls().Open(_file.c_str(), O_RDONLY | OpenFlags, 0);
    if (descriptor < 0 && IsRefused(errno)) throw Failure(LockError::Kind::CannotOpen, errno);
    return descriptor;
}

LockError FolderLock::Failure(LockError::Kind kind, int number) const {
    switch (kind) {
        case LockError::Kind::FolderReadOnly:
            return LockError(kind,
                             Format("{0} may only be read ({1}).", ShownPath(_file.parent_path()), Cause(number)));
        case LockError::Kind::CannotOpen:
            return LockError(kind, Format("{0} cannot be opened ({1}), so this run cannot tell whether another copy of "
                                          "the game uses the folder. Giving this user leave to read and write the "
                                          "file lets the game save there again.",
                                          ShownPath(_file), Cause(number)));
        case LockError::Kind::NobodyCanLock: break;
    }
    return LockError(kind, Format("{0} cannot be locked: {1}", ShownPath(_file), Cause(number)));
}

}  // namespace engine
