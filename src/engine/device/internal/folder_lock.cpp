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

}  // namespace

FolderLock::FolderLock(std::filesystem::path file) : _file(std::move(file)) {}

FolderLock::~FolderLock() {
    // Closing the file lets the lock go; so does the end of the process, however it ends.
    if (IsHeld()) close(_descriptor);
}

bool FolderLock::TryTake() {
    if (IsHeld()) return true;
    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    const int descriptor = open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) throw FailureWith(_file, errno);
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        _descriptor = descriptor;
        return true;
    }
    const int number = errno;
    close(descriptor);
    if (number == EWOULDBLOCK) return false;
    throw FailureWith(_file, number);
}

}  // namespace engine
