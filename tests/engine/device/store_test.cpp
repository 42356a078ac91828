#include "engine/device/store.h"

#include <sqlite3.h>

#include "engine/device/internal/folder_lock.h"
#include "support/scene_test.h"

namespace test {
namespace {

using engine::Store;
using StoredSettings = SceneTest;

/// Makes reads of the files named store.db fail, as a bad disk would, until it has failed so many or is gone.
class FailingReads {
public:
    explicit FailingReads(int count) {
        failuresLeft = count;
        disk = *sqlite3_vfs_find(nullptr);
        disk.zName = "failing-reads";
        disk.pAppData = sqlite3_vfs_find(nullptr);
        disk.xOpen = Open;
        sqlite3_vfs_register(&disk, 1);
    }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
    ~FailingReads() {
        sqlite3_vfs_register(static_cast<sqlite3_vfs*>(disk.pAppData), 1);
        sqlite3_vfs_unregister(&disk);
    }

private:
    static int Open(sqlite3_vfs* self, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* real = static_cast<sqlite3_vfs*>(self->pAppData);
        const int status = real->xOpen(real, name, file, flags, outFlags);
        if (status != SQLITE_OK || !name || !std::string_view(name).ends_with("/store.db")) return status;
        realMethods = file->pMethods;
        failingMethods = *realMethods;
        failingMethods.xRead = Read;
        file->pMethods = &failingMethods;
        return status;
    }

    static int Read(sqlite3_file* file, void* buffer, int bytes, sqlite3_int64 offset) {
        if (failuresLeft == 0) return realMethods->xRead(file, buffer, bytes, offset);
        --failuresLeft;
        return SQLITE_IOERR_READ;
    }

    static inline sqlite3_vfs disk{};
    static inline const sqlite3_io_methods* realMethods = nullptr;
    static inline sqlite3_io_methods failingMethods{};
    static inline int failuresLeft = 0;
};

/// Another program's connection to the store that keeps everyone else out of the file until it closes.
class LockingConnection {
public:
    explicit LockingConnection(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &_connection);
        const int status = sqlite3_exec(_connection, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT",
                                        nullptr, nullptr, nullptr);
        EXPECT_EQ(status, SQLITE_OK) << sqlite3_errmsg(_connection);
    }
    LockingConnection(const LockingConnection&) = delete;
    LockingConnection& operator=(const LockingConnection&) = delete;
    ~LockingConnection() { sqlite3_close(_connection); }

private:
    sqlite3* _connection = nullptr;
};

/// A game's progress on disk, and a new run that has not read it yet.
class StoredProgress : public SceneTest {
protected:
    static constexpr std::pair<const char*, int> Progress[] = {{"money", 378}, {"level", 3}, {"attack level", 2}};

    StoredProgress() {
        for (const auto& [key, value] : Progress) Store::SetInt(key, value);
        Store::Save();
        Restart();
    }

    /// What the game does as it starts: it writes back what it has read, defaults included, and saves.
    static void StartTheGame() {
        for (const auto& [key, value] : Progress) Store::SetInt(key, Store::GetInt(key));
        Store::Save();
    }

    void ExpectTheProgressKept() {
        Restart();
        for (const auto& [key, value] : Progress) EXPECT_EQ(Store::GetInt(key), value) << key;
    }

    std::filesystem::path DataFolder() const { return Folder().Path() / "data"; }
};

TEST_F(StoredSettings, ValuesKeepTheirKindAcrossRuns) {
    Store::SetInt("int", -3);
    Store::SetFloat("float", 2);
    Store::SetText("it's; text", "12");
    Store::SetInt("gone", 1);
    Store::Save();
    Store::Delete("gone");
    Restart();
    EXPECT_EQ(Store::GetInt("int"), -3);
    EXPECT_EQ(Store::GetFloat("float"), 2);
    EXPECT_EQ(Store::GetText("it's; text"), "12");
    EXPECT_EQ(Store::GetInt("it's; text", 5), 5);
    EXPECT_FALSE(Store::Has("gone"));
}

TEST_F(StoredSettings, AFileThatIsNoDatabaseIsMovedAside) {
    const std::string rubbish(2000, 'x');
    Folder().Write("data/store.db", rubbish);
    Store::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Store::GetInt("fresh"), 1);
    EXPECT_EQ(Logged("starting afresh"), 1);
    EXPECT_EQ(Folder().Read("data/store.db.broken"), rubbish);
}

TEST_F(StoredSettings, AFailedSaveKeepsTheValuesForTheNext) {
    const auto obstacle = Folder().Write("data", "a file where the folder should be");
    Store::SetInt("money", 9);
    Store::Save();
    EXPECT_EQ(Logged("Could not open") + Logged("Could not save"), 2);
    EXPECT_EQ(Store::GetInt("money"), 9);
    std::filesystem::remove(obstacle);
    Restart();
    EXPECT_EQ(Store::GetInt("money"), 9);
}

TEST_F(StoredProgress, AReadThatFailsOnceIsTriedAgain) {
    const FailingReads failingOnce(1);
    EXPECT_EQ(Store::GetInt("money"), 378);
    Store::SetInt("money", 400);
    Store::Save();
    Restart();
    EXPECT_EQ(Store::GetInt("money"), 400);
}

TEST_F(StoredProgress, AStoreThatStaysUnreadableIsNeverWrittenOver) {
    const char* const causes[] = {"held locked by another connection", "every read fails"};
    for (int run = 1; const char* cause : causes) {
        SCOPED_TRACE(cause);
        std::optional<LockingConnection> otherProgram;
        std::optional<FailingReads> badDisk;
        if (cause == causes[0]) otherProgram.emplace(DataFolder() / "store.db");
        if (cause == causes[1]) badDisk.emplace(1'000'000);
        Store::Open();
        otherProgram.reset();
        badDisk.reset();
        StartTheGame();
        ExpectTheProgressKept();
        EXPECT_EQ(Logged("store.db could not be read"), run);
        EXPECT_EQ(Logged("This run saves nothing"), run++);
        Restart();
    }
}

TEST_F(StoredProgress, AFolderThatAnotherCopyHoldsIsReadButNotSavedTo) {
    {
        engine::FolderLock otherCopy(DataFolder() / "store.lock");
        ASSERT_TRUE(otherCopy.TryTake());
        EXPECT_EQ(Store::GetInt("money"), 378);
        StartTheGame();
        Store::SetInt("money", 999);
        Store::Save();
        EXPECT_EQ(Logged(DataFolder().string() + " is in use by another copy of the game"), 1);
    }
    ExpectTheProgressKept();
    Store::SetInt("money", 5);
    Restart();
    EXPECT_EQ(Store::GetInt("money"), 5);
}

}  // namespace
}  // namespace test
