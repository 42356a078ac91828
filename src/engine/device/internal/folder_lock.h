#pragma once

#include <filesystem>

namespace engine {

/// Keeps a data folder to one running copy of the game: a lock on a file in the folder, held while this object lives.
/// The lock is advisory, so that programs that only read the store are not kept out.
class FolderLock {
public:
    explicit FolderLock(std::filesystem::path file);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Takes the lock unless it is held already. False when another holds it; a failure to try throws an Error.
    bool TryTake();
    bool IsHeld() const { return _descriptor >= 0; }

private:
    std::filesystem::path _file;
    int _descriptor = -1;
};

}  // namespace engine
