#pragma once

#include <filesystem>

namespace engine {

/// The system calls by which a folder lock opens its file and locks it. Tests put failing ones in their place.
struct LockingCalls {
    int (*Open)(const char* path, int flags, int mode);
    int (*Lock)(int descriptor, int operation);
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

    /// Takes the lock unless it is held already. False when another holds it; a failure to try throws an Error.
    bool TryTake();
    bool IsHeld() const { return _descriptor >= 0; }

    /// The calls that every lock goes through.
    static LockingCalls& Calls();

private:
    int OpenFile() const;

    std::filesystem::path _file;
    int _descriptor = -1;
};

}  // namespace engine
