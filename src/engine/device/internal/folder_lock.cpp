#include "engine/device/internal/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/reflect/error.h"
#include "engine/reflect/text.h"

namespace engine {
namespace {

Error FailureWith(const std::filesystem::path& file, int number) {
    return Error(Format("{0} cannot be locked: {1}", file.string(), std::generic_category().message(number)));
}

int OpenWithMode(const char* path, int flags, int mode) {
    return open(path, flags, mode);
}

/// Whether a file that cannot be opened to be written may still open to be read: a lock needs no more.
bool MayOpenForReading(int number) {
    return number == EACCES || number == EPERM || number == EROFS || number == EISDIR || number == ETXTBSY;
}

}  // namespace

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
    throw FailureWith(_file, number);
}

/// Without blocking, which opening a pipe for reading would. The file is made only where it is named: made through a
/// link that points at nothing, it would appear wherever the link points.
int FolderLock::OpenFile() const {
    constexpr int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int descriptor = Calls().Open(_file.c_str(), O_RDWR | flags, 0);
    if (descriptor < 0 && errno == ENOENT) {
        descriptor = Calls().Open(_file.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, 0644);
        // Another copy may have made it in the meantime.
        if (descriptor < 0 && errno == EEXIST) descriptor = Calls().Open(_file.c_str(), O_RDWR | flags, 0);
    }
    if (descriptor < 0 && MayOpenForReading(errno)) descriptor = Calls().Open(_file.c_str(), O_RDONLY | flags, 0);
    if (descriptor < 0) throw FailureWith(_file, errno);
    return descriptor;
}

}  // namespace engine
