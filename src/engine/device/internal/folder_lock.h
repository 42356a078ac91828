#pragma once

#include <filesystem>
#include <string>

#include "engine/reflect/error.h"

namespace engine {

/// The system calls by which a folder lock opens its file and locks it. Tests put failing ones in their place.
struct LockingCalls {
    int (*Open)(const char* path, int flags, int mode);
    int (*Lock)(int descriptor, int operation);
};

/// A path as the store's messages show it: escaped, and cut after a readable length.
std::string ShownPath(const std::filesystem::path& path);

/// A failure to try the lock, with what it tells of who may write to the folder.
class LockError : public Error {
public:
    enum class Kind {
        /// Nobody can lock the folder: the file system keeps no locks, or something else stands at the file's place.
        NobodyCanLock,
        /// The lock file is there but may not be opened: another copy of the game may hold it.
        CannotOpen,
        /// The lock file cannot be made, because the folder may only be read.
        FolderReadOnly,
    };

    LockError(Kind kind, const std::string& message) : Error(message), _kind(kind) {}
    Kind GetKind() const { return _kind; }

private:
    Kind _kind;
};

/// Keeps a data folder to one running copy of the game: a lock on a file in the folder, held while this object lives.
/// The lock is advisory, so that programs that only read the store are not kept out, and it needs no right to write:
/// a lock file that cannot be written is locked through a descriptor open for reading.
class FolderLock {
public:
    explicit FolderLock(std::filesystem::path file);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Takes the lock unless it is held already. False when another holds it; a failure to try throws a LockError.
    bool TryTake();
    bool IsHeld() const { return _descriptor >= 0; }

    /// The calls that every lock goes through.
    static LockingCalls& Calls();

private:
    int OpenFile() const;
    int OpenToRead() const;
    LockError Failure(LockError::Kind kind, int number) const;

    std::filesystem::path _file;
    int _descriptor = -1;
};

}  // namespace engine
