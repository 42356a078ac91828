/*
 * Checks that saved values survive quits, kills, failing disks, damaged files and a second copy of
 * the game. Helper classes each bring about one fault while they live, by replacing SQLite's disk,
 * one of its system calls or the calls of the folder lock, and their destructors put the real ones
 * back. A test commonly saves a known progress, sets up a fault, lets a new run read and save, and
 * compares values, log lines and the folder's contents. Several helpers keep their settings in
 * static variables, because the C callbacks get no object, so two of the same such class must not
 * live at once.
 */
#include "engine/device/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>

#include "engine/device/internal/folder_lock.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace test {
namespace {

using engine::Store;
using StoredSettings = SceneTest;

/// Stands in for SQLite's own disk while it lives: a copy of it with the methods that `change` puts in, which reach
/// the real disk through `pAppData`.
class TestDisk {
public:
    // Registering with 1 makes the copy the default, so connections opened from then on without
    // naming a disk go through it. The real disk must be looked up before that, or `pAppData`
    // would point at the copy itself. SQLite keeps the pointer `name`, so the string has to
    // outlive the disk.
    TestDisk(const char* name, void (*change)(sqlite3_vfs& disk)) {
        _disk = *sqlite3_vfs_find(nullptr);
        _disk.zName = name;
        _disk.pAppData = sqlite3_vfs_find(nullptr);
        change(_disk);
        sqlite3_vfs_register(&_disk, 1);
    }
    // SQLite holds the address of `_disk`, so the object may not be copied to another place.
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;
    ~TestDisk() {
        // The real disk becomes the default before the copy goes; unregistering the default would
        // leave the choice of the next one to SQLite.
        sqlite3_vfs_register(static_cast<sqlite3_vfs*>(_disk.pAppData), 1);
        sqlite3_vfs_unregister(&_disk);
    }

private:
    sqlite3_vfs _disk{};
};

/// Makes reads of the files named store.db fail, as a bad disk would, until it has failed so many or is gone.
class FailingReads {
public:
    explicit FailingReads(int count) { failuresLeft = count; }

private:
    static int Open(sqlite3_vfs* self, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* real = static_cast<sqlite3_vfs*>(self->pAppData);
        // The real disk opens the file first, as that is what fills in `file->pMethods`, the table
        // to be replaced below.
        const int status = real->xOpen(real, name, file, flags, outFlags);
        // SQLite passes no name for a temporary file. The ending also leaves out "store.db-wal"
        // and "store.db-shm", so the log and its index still read well.
        if (status != SQLITE_OK || !name || !std::string_view(name).ends_with("/store.db")) return status;
        realMethods = file->pMethods;
        // The real table is constant and shared with other files, so a copy is changed. Everything
        // but reading, such as writes and locks, goes on as before.
        failingMethods = *realMethods;
        failingMethods.xRead = Read;
        file->pMethods = &failingMethods;
        return status;
    }

    static int Read(sqlite3_file* file, void* buffer, int bytes, sqlite3_int64 offset) {
        // With a count of 1 the first read fails and the second reaches the disk; a count of
        // 1,000,000 outlasts the test.
        if (failuresLeft == 0) return realMethods->xRead(file, buffer, bytes, offset);
        --failuresLeft;
        return SQLITE_IOERR_READ;
    }

    static inline const sqlite3_io_methods* realMethods = nullptr;
    static inline sqlite3_io_methods failingMethods{};
    static inline int failuresLeft = 0;

    // The lambda captures nothing, so it turns into the plain function pointer that TestDisk
    // takes.
    TestDisk _disk{"failing-reads", [](sqlite3_vfs& disk) { disk.xOpen = Open; }};
};

/// Another program's connection to the store that keeps everyone else out of the file until it closes.
class LockingConnection {
public:
    explicit LockingConnection(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &_connection);
        // In exclusive locking mode the lock that the transaction takes is not given back at
        // COMMIT but kept until the connection closes. The transaction is there only to take it.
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

/// Another program that reads the store, in the middle of a transaction until it closes.
class ReadingConnection {
public:
    explicit ReadingConnection(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &_connection);
        // BEGIN alone takes no lock; it is the SELECT that starts the read and holds its view of
        // the store until the connection closes.
        const int status = sqlite3_exec(_connection, "BEGIN; SELECT count(*) FROM settings", nullptr, nullptr, nullptr);
        EXPECT_EQ(status, SQLITE_OK) << sqlite3_errmsg(_connection);
    }
    ReadingConnection(const ReadingConnection&) = delete;
    ReadingConnection& operator=(const ReadingConnection&) = delete;
    ~ReadingConnection() { sqlite3_close(_connection); }

private:
    sqlite3* _connection = nullptr;
};

/// Makes the data folder one that may be read but not written, as file modes would for a user who is not root:
/// SQLite opens its files there to be read only, and can make or remove none.
class ReadOnlyDisk {
public:
    // The slash at the end keeps a neighbour whose name merely begins alike, such as "data2"
    // beside "data", out of the match.
    explicit ReadOnlyDisk(const std::filesystem::path& folder) { readOnlyFolder = folder.string() + "/"; }

private:
    static bool IsInFolder(const char* name) { return name && std::string_view(name).starts_with(readOnlyFolder); }

    static int Open(sqlite3_vfs* self, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* real = static_cast<sqlite3_vfs*>(self->pAppData);
        if (IsInFolder(name)) {
            // A file that does not exist would have to be created, which a folder without leave to
            // write does not allow.
            if (!std::filesystem::exists(name)) return SQLITE_CANTOPEN;
            // Asking to write is turned into asking to read, not refused. The real disk reports
            // the changed flags through `outFlags`, and from these SQLite learns that it may not
            // write.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        return real->xOpen(real, name, file, flags, outFlags);
    }

    // Refusing to delete makes SQLite leave its log and index where they are, as it must in a
    // folder that it cannot change.
    static int Delete(sqlite3_vfs* self, const char* name, int syncDirectory) {
        auto* real = static_cast<sqlite3_vfs*>(self->pAppData);
        return IsInFolder(name) ? SQLITE_IOERR_DELETE : real->xDelete(real, name, syncDirectory);
    }

    static inline std::string readOnlyFolder;

    TestDisk _disk{"read-only", [](sqlite3_vfs& disk) {
                       disk.xOpen = Open;
                       disk.xDelete = Delete;
                   }};
};

/// Puts failing system calls in the place of those by which the folder lock opens and locks its file.
class FailingLockCalls {
public:
    /// Fails opening with `openError` when the flags ask for all of `failingFlags`, and locking with `lockError`.
    FailingLockCalls(int failingFlags, int openError, int lockError) {
        // Calls() gives the table in use by reference, so assigning to it redirects locks taken
        // from then on. The real calls are kept twice: in `_real` to be put back, and in `failing`
        // for calls that are let through.
        _real = engine::FolderLock::Calls();
        failing = {failingFlags, openError, lockError, _real};
        engine::FolderLock::Calls() = {Open, Lock};
    }
    FailingLockCalls(const FailingLockCalls&) = delete;
    FailingLockCalls& operator=(const FailingLockCalls&) = delete;
    ~FailingLockCalls() { engine::FolderLock::Calls() = _real; }

private:
    static int Open(const char* path, int flags, int mode) {
        // Flags of 0 match every opening. With O_CREAT, an opening that would create the file
        // fails while one that does not ask for it passes. An `OpenError` of 0 lets everything
        // through.
        if (failing.OpenError == 0 || (flags & failing.Flags) != failing.Flags)
            return failing.Real.Open(path, flags, mode);
        // The error goes into errno with a result of -1, as from the system, so the lock's own
        // handling of errors is what runs.
        errno = failing.OpenError;
        return -1;
    }

    static int Lock(int descriptor, int operation) {
        // The file has been opened by now: this failure is that of a file system that has files
        // but no locks.
        if (failing.LockError == 0) return failing.Real.Lock(descriptor, operation);
        errno = failing.LockError;
        return -1;
    }

    struct Failures {
        int Flags;
        int OpenError;
        int LockError;
        engine::LockingCalls Real;
    };
    static inline Failures failing{};
    engine::LockingCalls _real{};
};

/// Puts a failing system call in the place of one that SQLite's own disk makes, while it lives.
class FailingSystemCall {
public:
    FailingSystemCall(const char* name, sqlite3_syscall_ptr call) : _name(name) {
        // The replacement works for connections already open too, since SQLite keeps one table of
        // calls for its unix disks. A name that it does not know gives another status, which keeps
        // a test from passing without its fault.
        EXPECT_EQ(Disk()->xSetSystemCall(Disk(), name, call), SQLITE_OK) << name;
    }
    FailingSystemCall(const FailingSystemCall&) = delete;
    FailingSystemCall& operator=(const FailingSystemCall&) = delete;
    // A null pointer tells SQLite to put its default call back.
    ~FailingSystemCall() { Disk()->xSetSystemCall(Disk(), _name, nullptr); }

private:
    // The disk is asked for by name because the default one may be a TestDisk at the time.
    static sqlite3_vfs* Disk() { return sqlite3_vfs_find("unix"); }

    // Only the pointer is kept for the destructor, so the name must be a string that lives as
    // long, such as a literal.
    const char* _name;
};

/// A disk without room, until it is freed: nothing more can be written, nor the log's index made.
class FullDisk {
private:
    static ssize_t Write(int, const void*, size_t) { return errno = ENOSPC, -1; }
    static ssize_t WriteAt(int, const void*, size_t, off_t) { return errno = ENOSPC, -1; }

    // How SQLite was built decides which of the three calls it writes with, so all of them are
    // replaced.
    FailingSystemCall _write{"write", reinterpret_cast<sqlite3_syscall_ptr>(Write)};
    FailingSystemCall _writeAt{"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(WriteAt)};
    FailingSystemCall _writeAt64{"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(WriteAt)};
};

/// A disk that holds only so many bytes in all, of which the folder's files take what they take.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, uintmax_t size) {
        diskFolder = folder;
        diskSize = size;
    }

private:
    /// Whether writing `count` bytes at `offset` of the file would need more room than is left.
    static bool IsFull(int descriptor, size_t count, off_t offset) {
        struct stat file {};
        // A file whose size cannot be told counts as having room; the real write then gives its
        // own result.
        if (fstat(descriptor, &file) != 0) return false;
        const auto end = static_cast<uintmax_t>(offset) + count;
        // Only bytes past the present end need room. In a file of 4,096 bytes, 1,024 written at
        // 3,072 end at 4,096 and take none, while the same bytes written at 4,096 take 1,024.
        const uintmax_t growth = end > static_cast<uintmax_t>(file.st_size) ? end - file.st_size : 0;
        uintmax_t used = 0;
        // The sum is taken afresh at each write, so room that a shortened or deleted file gives
        // back counts at once. The log and its index share the room with the store.
        for (const auto& entry : std::filesystem::directory_iterator(diskFolder)) {
            if (entry.is_regular_file()) used += entry.file_size();
        }
        return used + growth > diskSize;
    }

    static ssize_t WriteAt(int descriptor, const void* bytes, size_t count, off_t offset) {
        if (IsFull(descriptor, count, offset)) return errno = ENOSPC, -1;
        return pwrite(descriptor, bytes, count, offset);
    }

    static inline std::filesystem::path diskFolder;
    static inline uintmax_t diskSize = 0;

    FailingSystemCall _writeAt{"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(WriteAt)};
    FailingSystemCall _writeAt64{"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(WriteAt)};
};

/// A file system that maps no file into memory, as one in user space that reads and writes directly: SQLite shares
/// its log's index through such a map.
class NoSharedMemory {
private:
    // A failed mmap answers MAP_FAILED, which is not a null pointer.
    static void* Map(void*, size_t, int, int, int, off_t) { return errno = ENODEV, MAP_FAILED; }

    FailingSystemCall _map{"mmap", reinterpret_cast<sqlite3_syscall_ptr>(Map)};
};

/// Runs `run` in a child process with an ordinary user's rights, and gives what it answered.
std::string AsOrdinaryUser(const std::function<std::string()>& run) {
    // After the fork the two processes share no memory, so the answer comes back through a pipe.
    // Expectations that fail in the child are not counted in the parent either, which is why `run`
    // has to put its findings into the string. The rights are given up in the child, so the test
    // keeps its own.
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        BecomeOrdinaryUser();
        const std::string answer = run();
        const ssize_t written = write(ends[1], answer.data(), answer.size());
        // _Exit skips the destructors and exit handlers, which belong to the parent's copy of the
        // test. An answer not written whole gives 4, which the parent reports.
        std::_Exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 4);
    }
    // While the parent still held the writing end, its read would never come to the end, and the
    // loop below would hang.
    close(ends[1]);
    std::string answer;
    char buffer[4096];
    // The pipe is emptied before the wait: a child with a longer answer than the pipe holds would
    // block in its write while the parent waited for it to end.
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, count);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << answer;
    return answer;
}

/// A game's progress on disk, and a new run that has not read it yet.
class StoredProgress : public SceneTest {
protected:
    // The order of the keys matters to the tests of damaged pages: "attack level" sorts before the
    // "filler" keys, "level" and "money" after them. So damage to the front of the file and damage
    // to its end lose different ones.
    static constexpr std::pair<const char*, int> Progress[] = {{"money", 378}, {"level", 3}, {"attack level", 2}};

    StoredProgress() { SaveProgress(); }

    /// The progress alone in a fresh data folder, as a run that quit left it.
    void SaveProgress() {
        // The run under way ends before its folder is removed, so that it cannot save old values
        // into the fresh one.
        Restart();
        std::filesystem::remove_all(DataFolder());
        for (const auto& [key, value] : Progress) Store::SetInt(key, value);
        Store::Save();
        // This ends the run that wrote, so what the test reads next comes from the disk.
        Restart();
    }

    /// Leaves the store as a program that was killed while it ran the statements left it: committed to its log.
    void KillWhileRunning(const char* sql) const {
        namespace fs = std::filesystem;
        const fs::path saved = Folder().Path() / "saved";
        sqlite3* connection = nullptr;
        sqlite3_open((DataFolder() / "store.db").c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
        // The copy is made while the connection is open, since closing the last one puts the log
        // into the store's file and deletes the log. That happens to the original, which is then
        // thrown away for the copy.
        fs::copy(DataFolder(), saved, fs::copy_options::recursive);
        sqlite3_close(connection);
        fs::remove_all(DataFolder());
        // The rename also frees the name "saved", so a test can do this again for its next case.
        fs::rename(saved, DataFolder());
    }

    /// What the game does as it starts: it writes back what it has read, defaults included, and saves.
    static void StartTheGame() {
        // A key that could not be read comes back as 0 and is written as 0. If a run that failed
        // to read were let save, this would replace the money of 378 with nothing, which is the
        // loss that many tests below look for.
        for (const auto& [key, value] : Progress) Store::SetInt(key, Store::GetInt(key));
        Store::Save();
    }

    void ExpectTheProgressKept() {
        // Without the restart the values might come from the memory of the run that set them.
        Restart();
        for (const auto& [key, value] : Progress) EXPECT_EQ(Store::GetInt(key), value) << key;
    }

    std::filesystem::path DataFolder() const { return Folder().Path() / "data"; }
    std::filesystem::path LockFile() const { return DataFolder() / "store.lock"; }
};

TEST_F(StoredSettings, ValuesKeepTheirKindAcrossRuns) {
    Store::SetInt("int", -3);
    Store::SetFloat("float", 2);
    // The quote and the semicolon would break a statement pieced together from the key. The text
    // looks like a number on purpose: asked for as an int below, it gives the default 5 and not
    // 12.
    Store::SetText("it's; text", "12");
    Store::SetInt("gone", 1);
    Store::Save();
    // No save follows the deletion, so the restart itself has to bring it to the disk.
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
    // The first use opens the store, finds the rubbish and moves it away. The value set here must
    // end up in the new file, and the rubbish must be kept byte for byte.
    Store::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Store::GetInt("fresh"), 1);
    EXPECT_EQ(Logged("starting afresh"), 1);
    EXPECT_EQ(Folder().Read("data/store.db.broken"), rubbish);
}

TEST_F(StoredSettings, AFailedSaveKeepsTheValuesForTheNext) {
    // A plain file has the folder's name, so neither the lock nor the store can be opened beneath
    // it.
    const auto obstacle = Folder().Write("data", "a file where the folder should be");
    for (int money = 0; money < 10; ++money) {
        Store::SetInt("money", money);
        Store::Save();
    }
    // Ten saves fail, yet both kinds of message together come to two lines, not to some for every
    // save.
    EXPECT_EQ(Logged("Could not open") + Logged("Could not save"), 2);
    EXPECT_EQ(Logged("store.lock cannot be locked: Not a directory"), 1);
    EXPECT_EQ(Store::GetInt("money"), 9);
    // With the obstacle gone, the restart saves what the ten attempts could not: the last value,
    // 9.
    std::filesystem::remove(obstacle);
    Restart();
    EXPECT_EQ(Store::GetInt("money"), 9);
}

// A data folder given from the working folder is the one that it named at the start, also once the working folder
// has gone: a save after a failed one opens the store again.
TEST(StoreFolder, AWorkingFolderThatGoesLaterTakesNotTheStoreWithIt) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    // The working folder belongs to the whole process, so it is put back below for the tests that
    // follow.
    const fs::path started = fs::current_path();
    fs::create_directory(folder.Path() / "work");
    fs::current_path(folder.Path() / "work");
    const fs::path obstacle = folder.Write("data", "a file where the folder should be");
    {
        // From "work" the relative path names the "data" beside it. The plain file of that name
        // makes the first save fail, so the second has to open the store anew.
        engine::World world({.DataFolder = "../data", .LogSink = [](const engine::LogEntry&) {}});
        Store::SetInt("money", 378);
        Store::Save();
        fs::remove(obstacle);
        // The process now stands in a folder that no longer exists, and "../data" can no longer be
        // followed from there.
        fs::remove(folder.Path() / "work");
        Store::SetInt("money", 379);
        EXPECT_NO_THROW(Store::Save());
    }
    fs::current_path(started);
    // A second world opens the folder by its full path and must find the later value there, which
    // shows where the save went.
    engine::World world({.DataFolder = folder.Path() / "data"});
    EXPECT_EQ(Store::GetInt("money"), 379);
}

// Every path in a message is escaped and cut after a readable length, before the cause that follows it.
TEST(StoreMessages, APathIsShownOnOneLineAndCutBeforeTheCause) {
    namespace fs = std::filesystem;
    /// What is in the way, and the end of the line that says so.
    struct Cause {
        const char* Name;
        // The result keeps the obstacle in place for as long as it is held; it is null where the
        // obstacle is just something on the disk.
        std::function<std::shared_ptr<void>(const fs::path& folder)> Make;
        const char* Said;
    };
    const Cause causes[] = {
        {"a folder in the place of the file",
         [](const fs::path& folder) { return fs::create_directories(folder / "store.db"), nullptr; },
         "where the store keeps a file. This run saves nothing, so that the stored progress stays as it is."},
        {"another copy of the game",
         [](const fs::path& folder) {
             fs::create_directories(folder);
             // A lock taken in the same process counts as another copy's, so no second process is
             // needed. It lasts until the shared pointer goes.
             auto lock = std::make_shared<engine::FolderLock>(folder / "store.lock");
             EXPECT_TRUE(lock->TryTake());
             return lock;
         },
         "is in use by another copy of the game. This run saves nothing, so that the stored progress stays as it is."},
        {"no locks", [](const fs::path&) { return std::make_shared<FailingLockCalls>(0, 0, ENOLCK); },
         "cannot be locked: No locks available. This run saves without keeping other copies of the game out."},
        {"a damaged store",
         [](const fs::path& folder) {
             fs::create_directories(folder);
             std::ofstream(folder / "store.db") << std::string(2000, 'x');
             return nullptr;
         },
         "; starting afresh; nothing of it still reads."},
        {"a file in the place of the folder",
         [](const fs::path& folder) {
             // The long name has two levels, so the upper one must be there before a file can take
             // the place of the lower.
             fs::create_directories(folder.parent_path());
             return std::ofstream(folder) << "bytes", nullptr;
         },
         ": unable to open database file"},
    };
    // One file name may have 255 bytes on the usual file systems, so a path this long has to be
    // made of two parts.
    const std::string longName = std::string(150, 'n') + "/" + std::string(150, 'n');
    for (const std::string& name : {std::string("line\nbreak"), longName}) {
        for (const Cause& cause : causes) {
            SCOPED_TRACE(cause.Name);
            const TemporaryFolder temporary;
            const fs::path folder = temporary.Path() / name;
            const std::shared_ptr<void> obstacle = cause.Make(folder);
            // Declared before the world so that it outlives it: the sink may still add lines while
            // the world ends.
            std::vector<std::string> lines;
            {
                engine::World world({.DataFolder = folder,
                                     .LogSink = [&](const engine::LogEntry& entry) { lines.push_back(entry.Text); }});
                Store::SetInt("money", 1);
                Store::Save();
            }
            EXPECT_THAT(lines, testing::Contains(testing::EndsWith(cause.Said)));
            for (const std::string& line : lines) {
                EXPECT_THAT(line, testing::Not(HasSubstr("\n")));
                // A message may name two paths, as that of a store moved aside does, so two cut
                // paths and 250 bytes of words are allowed.
                EXPECT_LT(line.size(), 2 * engine::LongestPath + 250) << line;
            }
        }
    }
}

TEST(StoreFolder, AFolderAsLongAsTheStoreCanOpenIsSavedToAndALongerOneIsRefused) {
    namespace fs = std::filesystem;
    const TemporaryFolder temporary;
    // The longest name of the store's file that SQLite opens with its log beside it.
    constexpr size_t Longest = 504;
    const auto folderWithAStoreNameOf = [&](size_t length) {
        fs::path folder = temporary.Path();
        // What is left must be filled by names and the slash before each. From a temporary path of
        // 20 bytes, a length of 504 leaves 475: three names of 150 take 453 with their slashes,
        // and a last one of 21 takes the remaining 22.
        size_t left = length - folder.string().size() - std::string_view("/store.db").size();
        for (size_t part; left > 0; left -= part + 1) {
            part = std::min<size_t>(150, left - 1);
            folder /= std::string(part, 'n');
        }
        return folder;
    };
    // The number beside each length is what the second run reads; 5 stands for a folder that is
    // saved to, 0 for one that is refused.
    const std::pair<size_t, int> lengths[] = {{Longest, 5}, {Longest + 1, 0}};
    for (const auto& [length, money] : lengths) {
        SCOPED_TRACE(length);
        const fs::path folder = folderWithAStoreNameOf(length);
        // All that follows rests on hitting the length to the byte, so the test stops here if the
        // sum went wrong.
        ASSERT_EQ((folder / "store.db").string().size(), length);
        std::vector<std::string> lines;
        for (int run = 0; run < 2; ++run) {
            engine::World world(
                {.DataFolder = folder, .LogSink = [&](const engine::LogEntry& entry) { lines.push_back(entry.Text); }});
            if (run == 0) Store::SetInt("money", 5);
            // The first run sees its own 5 even where nothing can be saved; the second can only
            // have it from the disk.
            EXPECT_EQ(Store::GetInt("money"), run == 0 ? 5 : money);
        }
        EXPECT_EQ(Store::FolderFault(folder).empty(), money == 5);
        // A refused folder is told once in each of the two runs.
        EXPECT_EQ(lines.size(), money == 5 ? 0 : 2);
        EXPECT_THAT(lines, testing::Each(HasSubstr("the path is too long for the store")));
    }
}

TEST_F(StoredProgress, AReadThatFailsOnceIsTriedAgain) {
    const FailingReads failingOnce(1);
    // The one failure hits a read of the opening. The later save shows that the run did not give
    // up saving because of it.
    EXPECT_EQ(Store::GetInt("money"), 378);
    Store::SetInt("money", 400);
    Store::Save();
    Restart();
    EXPECT_EQ(Store::GetInt("money"), 400);
}

TEST_F(StoredProgress, ABlobReadsAsNothingAndTheLogNamesItsKey) {
    // The store itself writes no blobs here, so the value is put in from outside. One odd value
    // must cost its own key alone, and "level" still reads.
    KillWhileRunning("UPDATE settings SET value = x'0102' WHERE key = 'money'");
    Restart();
    EXPECT_EQ(Store::GetInt("money", 5), 5);
    EXPECT_EQ(Logged(R"(The store holds a blob of 2 bytes under "money")"), 1);
    EXPECT_EQ(Store::GetInt("level"), 3);
}

TEST_F(StoredProgress, AStoreThatStaysUnreadableIsNeverWrittenOver) {
    const char* const causes[] = {"held locked by another connection", "every read fails"};
    // The log is kept over restarts, so `run` is the number of lines expected after this many
    // causes.
    for (int run = 1; const char* cause : causes) {
        SCOPED_TRACE(cause);
        // Optionals let one fault at a time stand and be taken away in the middle of the round.
        std::optional<LockingConnection> otherProgram;
        std::optional<FailingReads> badDisk;
        if (cause == causes[0]) otherProgram.emplace(DataFolder() / "store.db");
        if (cause == causes[1]) badDisk.emplace(1'000'000);
        Store::Open();
        // A reader gets past the other program's lock; through a disk that fails every read, none does.
        EXPECT_EQ(Store::GetInt("money"), cause == causes[0] ? 378 : 0);
        // The fault is cleared before the game saves. The disk would take the writes now, so only
        // the decision made at opening keeps the zeros that were read from replacing the progress.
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
        // Two saves follow, here and below, but the folder's being in use is told once.
        StartTheGame();
        Store::SetInt("money", 999);
        Store::Save();
        EXPECT_EQ(Logged(DataFolder().string() + " is in use by another copy of the game"), 1);
    }
    // The lock went with the block above, so the next run can take the folder, and the save after
    // it is kept.
    ExpectTheProgressKept();
    Store::SetInt("money", 5);
    Restart();
    EXPECT_EQ(Store::GetInt("money"), 5);
}

TEST_F(StoredProgress, ALockFileThatCannotBeWrittenOrLockedStopsNoSave) {
    namespace fs = std::filesystem;
    /// What stands at the lock's place, or what the system answers; whether the store then keeps others out.
    struct Obstacle {
        const char* Name;
        std::function<void(const fs::path& lock)> Make;
        // A function and not a value, since the failing calls must begin only with their own case.
        // They cannot be copied, so std::in_place builds them inside the optional.
        std::optional<FailingLockCalls> (*Calls)();
        bool KeepsOthersOut;
    };
    const auto noCalls = [] { return std::optional<FailingLockCalls>(); };
    const Obstacle obstacles[] = {
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, noCalls, true},
        {"a link to a folder",
         [](const fs::path& lock) {
             fs::create_directory(lock.parent_path() / "elsewhere");
             // A relative link is followed from the folder that it stands in, so this one leads to
             // the folder made just above.
             fs::create_directory_symlink("elsewhere", lock);
         },
         noCalls, true},
        {"a dangling link", [](const fs::path& lock) { fs::create_symlink("gone/store.lock", lock); }, noCalls, false},
        // Opening to create would make the file it names, beside the folder or anywhere else.
        {"a link to a file not there", [](const fs::path& lock) { fs::create_symlink("absent", lock); }, noCalls,
         false},
        {"a file that may be read but not written", [](const fs::path& lock) { std::ofstream{lock}; },
         [] { return std::optional<FailingLockCalls>(std::in_place, O_RDWR, EACCES, 0); }, true},
        {"a file system without locks", [](const fs::path&) {},
         [] { return std::optional<FailingLockCalls>(std::in_place, 0, 0, ENOLCK); }, false},
    };
    int warnings = 0;
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.Name);
        SaveProgress();
        // The run that saved the progress may have left a lock file, and the obstacle needs that
        // very name.
        fs::remove(LockFile());
        obstacle.Make(LockFile());
        std::optional<FailingLockCalls> calls = obstacle.Calls();
        EXPECT_EQ(Store::GetInt("money"), 378);
        // Ten saves show that the warning is given once for the run and that none of the saves is
        // stopped.
        for (int money = 379; money < 389; ++money) {
            Store::SetInt("money", money);
            Store::Save();
        }
        if (obstacle.KeepsOthersOut) {
            // The store is still open and must hold a lock on whatever stands there, so a second
            // attempt on the same path fails.
            EXPECT_FALSE(engine::FolderLock(LockFile()).TryTake());
        }
        Restart();
        // The failing calls go before the next run opens the store, so the last value is read
        // without them.
        calls.reset();
        fs::remove_all(LockFile());
        EXPECT_EQ(Store::GetInt("money"), 388);
        // The total grows by one for each obstacle that leaves the store without a lock: 0, 0, 1,
        // 2, 2, 3.
        warnings += obstacle.KeepsOthersOut ? 0 : 1;
        EXPECT_EQ(Logged("store.lock cannot be locked"), warnings);
        EXPECT_EQ(Logged("Could not save") + Logged("saves nothing"), 0);
        // The lock must not have been created through the link.
        EXPECT_FALSE(fs::exists(LockFile().parent_path() / "absent"));
    }
}

TEST_F(StoredProgress, EachFailureOfTheOpeningIsToldOnceAndKeepsWhatStillReads) {
    namespace fs = std::filesystem;
    const auto readOnlyFolder = [this] {
        // Neither part can be copied or moved, so the pair builds both in place. The lock's calls
        // fail only with O_CREAT: a lock file that exists could still be opened, but none can be
        // made.
        return std::make_shared<std::pair<ReadOnlyDisk, FailingLockCalls>>(
            std::piecewise_construct, std::forward_as_tuple(DataFolder()), std::forward_as_tuple(O_CREAT, EACCES, 0));
    };
    /// What fails as the store opens, kept in place until the game has started and saved once; what the game then
    /// reads; whether a save after the cause has gone is kept; and the lines said, each once and no others.
    struct Opening {
        const char* Name;
        std::function<std::shared_ptr<void>()> Make;
        int Money;
        bool IsSavedLater;
        std::vector<std::string> Said;
    };
    const std::string cannotTell =
        "store.lock cannot be opened (Permission denied), so this run cannot tell whether another copy of the game "
        "uses the folder. Giving this user leave to read and write the file lets the game save there again. This run "
        "saves nothing";
    const Opening openings[] = {
        {"a disk that is full at the start, and freed",
         [] { return std::make_shared<FullDisk>(); },
         378,
         true,
         {"Could not save " + (DataFolder() / "store.db").string() + ": database or disk is full"}},
        {"a file system without shared memory", [] { return std::make_shared<NoSharedMemory>(); }, 378, true, {}},
        {"a folder in the place of the file",
         [this] {
             fs::remove(DataFolder() / "store.db");
             fs::create_directory(DataFolder() / "store.db");
             return nullptr;
         },
         0,
         false,
         {"store.db is a folder, where the store keeps a file. This run saves nothing"}},
        {"a pipe in the place of the file",
         [this] {
             fs::remove(DataFolder() / "store.db");
             // A FIFO has no contents to go back over and can make its reader wait, so the store
             // has to tell it from a file by its kind.
             EXPECT_EQ(mkfifo((DataFolder() / "store.db").c_str(), 0644), 0);
             return nullptr;
         },
         0,
         false,
         {"store.db is a FIFO, where the store keeps a file. This run saves nothing"}},
        {"a folder in the place of the log",
         [this] {
             // The store's own file is whole here, yet nothing is read from it while its log
             // cannot be one.
             fs::create_directory(DataFolder() / "store.db-wal");
             return nullptr;
         },
         0,
         false,
         {"store.db-wal is a folder, where the store keeps a file. This run saves nothing"}},
        {"a lock file that may not be opened",
         [] { return std::make_shared<FailingLockCalls>(0, EACCES, 0); },
         378,
         false,
         {cannotTell}},
        {"a folder that may only be read, without a lock file",
         [&] {
             // The lock file goes while the folder can still be changed; afterwards the run can
             // neither find one nor make one.
             fs::remove(LockFile());
             return readOnlyFolder();
         },
         378,
         false,
         {DataFolder().string() + " may only be read (Permission denied). This run saves nothing"}},
        {"an empty folder that may only be read",
         [&] {
             fs::remove_all(DataFolder());
             fs::create_directory(DataFolder());
             return readOnlyFolder();
         },
         0,
         false,
         {DataFolder().string() + " may only be read (Permission denied). This run saves nothing"}},
    };
    int lines = 0;
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.Name);
        SaveProgress();
        // Two of the openings say the same line, so each count is compared with the one from
        // before its own case.
        std::vector<int> saidBefore;
        for (const std::string& line : opening.Said) saidBefore.push_back(Logged(line));
        std::shared_ptr<void> cause = opening.Make();
        // Taken after Make, which may itself change the folder, and before the store has touched
        // anything.
        const auto before = Snapshot(DataFolder());
        const auto start = std::chrono::steady_clock::now();
        Store::Open();
        // Reading once more would have waited 1.3 s in all, for a failure that cannot clear.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
        EXPECT_EQ(Store::GetInt("money"), opening.Money);
        StartTheGame();
        // The cause goes while the same run is still playing. The full disk must then take the
        // 999, while a run that announced that it saves nothing has to keep to that although
        // nothing hinders it any more.
        cause.reset();
        Store::SetInt("money", 999);
        Store::Save();
        Restart();
        // Where saving was given up, the folder must be just as Make left it, even after the run
        // has ended.
        if (!opening.IsSavedLater) {
            EXPECT_EQ(Snapshot(DataFolder()), before);
        }
        for (size_t i = 0; i < opening.Said.size(); ++i) EXPECT_EQ(Logged(opening.Said[i]), saidBefore[i] + 1);
        EXPECT_EQ(Logged(""), lines += static_cast<int>(opening.Said.size()));
        if (opening.IsSavedLater) {
            EXPECT_EQ(Store::GetInt("money"), 999);
        }
    }
}

TEST_F(StoredProgress, WhatAnOrdinaryUserMayOnlyReadIsReadWhole) {
    namespace fs = std::filesystem;
    /// A folder as the user finds it, the money that the game reads there, and the line that it says.
    struct Found {
        const char* Name;
        std::function<void()> Make;
        fs::perms FolderMode;
        int Money;
        std::string Said;
    };
    const auto damageAPage = [this] {
        // The 200 fillers spread the rows over several pages, so one page can be ruined and the
        // progress on the others kept.
        for (int i = 0; i < 200; ++i) Store::SetInt(engine::Format("filler {0}", 1000 + i), i);
        Store::Save();
        Restart();
        std::string bytes = Folder().Read("data/store.db");
        // With pages of a kilobyte, byte 3,072 begins the fourth page.
        std::fill_n(bytes.begin() + 3 * 1024, 1024, '\xff');
        Folder().Write("data/store.db", bytes);
    };
    // Kept outside Make, so that the lock lasts while the child runs.
    std::optional<engine::FolderLock> otherCopy;
    // Others need the right to execute as well, as without it a folder cannot be entered and its
    // files not opened.
    const fs::perms readOnly = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    const std::string folder = DataFolder().string();
    const Found found[] = {
        {"the last commit only in the log",
         [this] {
             KillWhileRunning("UPDATE settings SET value = 900 WHERE key = 'money'");
             // The index of the log is missing, and a user who may not write here cannot make a
             // new one. The 900 stands in the log alone, so reading just the store's file would
             // give 378.
             fs::remove(DataFolder() / "store.db-shm");
         },
         readOnly, 900, "store.db cannot be written (attempt to write a readonly database). This run saves nothing"},
        {"a damaged page", damageAPage, readOnly, 378,
         "store.db could not be read (database disk image is malformed); this run plays with the 1"},
        {"no lock file", [this] { fs::remove(LockFile()); }, readOnly, 378,
         folder + " may only be read (Permission denied). This run saves nothing"},
        {"nothing", [this] { fs::remove_all(DataFolder()), fs::create_directory(DataFolder()); }, readOnly, 0,
         folder + " may only be read (Permission denied). This run saves nothing"},
        {"a lock file that may not be opened, which another copy holds",
         [&] {
             otherCopy.emplace(LockFile());
             EXPECT_TRUE(otherCopy->TryTake());
             fs::permissions(LockFile(), fs::perms::none);
             // The store's file and the folder are open to writing for everyone, so nothing but
             // the lock that cannot be checked keeps this run from saving.
             fs::permissions(DataFolder() / "store.db", fs::perms::all);
         },
         fs::perms::all, 378,
         "store.lock cannot be opened (Permission denied), so this run cannot tell whether another copy of the game "
         "uses the folder"},
    };
    // The child must be able to pass through the folder above to reach the data.
    fs::permissions(Folder().Path(), readOnly);
    for (const Found& place : found) {
        SCOPED_TRACE(place.Name);
        SaveProgress();
        place.Make();
        if (place.FolderMode == readOnly) {
            for (const auto& file : fs::directory_iterator(DataFolder()))
                fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        // The folder's own mode comes last, after the changes inside it, and before the snapshot
        // that the end is compared with.
        fs::permissions(DataFolder(), place.FolderMode);
        const auto before = Snapshot(DataFolder());
        const std::string answer = AsOrdinaryUser([&] {
            Restart();
            const int money = Store::GetInt("money");
            StartTheGame();
            Store::SetInt("level", 99);
            Store::Save();
            Restart();
            // The child's lines stay in the child. Each case therefore starts from the parent's
            // log, which has none, and one line in all is expected.
            return engine::Format("money {0}, said {1} of {2} lines", money, Logged(place.Said), Logged(""));
        });
        EXPECT_EQ(answer, engine::Format("money {0}, said 1 of 1 lines", place.Money));
        EXPECT_EQ(Snapshot(DataFolder()), before);
        // The lock is let go and the folder handed back to its owner, so the next round can clear
        // it.
        otherCopy.reset();
        fs::permissions(DataFolder(), fs::perms::owner_all);
    }
}

TEST_F(StoredProgress, ACopyThatDoesNotHoldTheFolderChangesNothingInIt) {
    /// A store as it may be found, and the money that a copy without the folder reads of it.
    struct Found {
        const char* Name;
        std::function<void()> Make;
        int Money;
        int Unreadable;
    };
    // A corrupt store reads as 0 and must stay where it is: moving it aside is for the copy that
    // holds the folder. The log of the killed run gives 500 and not 378, so what it committed is
    // read without being put into the file.
    const Found stores[] = {
        {"a closed store", [] {}, 378, 0},
        {"a corrupt store", [&] { Folder().Write("data/store.db", std::string(2000, 'x')); }, 0, 1},
        {"no store", [&] { std::filesystem::remove(DataFolder() / "store.db"); }, 0, 0},
        {"an empty store", [&] { Folder().Write("data/store.db", ""); }, 0, 0},
        {"a store in another journal mode", [&] { KillWhileRunning("PRAGMA journal_mode = DELETE"); }, 378, 0},
        {"the log of a killed run", [&] { KillWhileRunning("UPDATE settings SET value = 500 WHERE key = 'money'"); },
         500, 0},
    };
    int unreadable = 0;
    int run = 0;
    for (const Found& store : stores) {
        SCOPED_TRACE(store.Name);
        SaveProgress();
        store.Make();
        // The lock is taken after Make, which may put a whole new folder in place; a lock on the
        // old folder's file would keep nobody out of the new one.
        engine::FolderLock otherCopy(LockFile());
        ASSERT_TRUE(otherCopy.TryTake());
        const auto before = Snapshot(DataFolder());
        EXPECT_EQ(Store::GetInt("money"), store.Money);
        StartTheGame();
        Store::SetInt("money", 999);
        Store::Save();
        // The run ends while the other copy still holds the folder, so quitting is covered by the
        // comparison too.
        Restart();
        EXPECT_EQ(Snapshot(DataFolder()), before);
        EXPECT_EQ(Logged("is in use by another copy of the game"), ++run);
        // Only the corrupt store counts here, so the total is 0 for the first case and 1 from the
        // second on.
        EXPECT_EQ(Logged("store.db could not be read"), unreadable += store.Unreadable);
    }
}

TEST_F(StoredProgress, AFolderThatMayOnlyBeReadIsPlayedWithAndLeftAsItIs) {
    const std::pair<const char*, int> stores[] = {{"a closed store", 378}, {"the log of a killed run", 500}};
    for (int run = 1; const auto& [name, money] : stores) {
        SCOPED_TRACE(name);
        SaveProgress();
        if (money == 500) KillWhileRunning("UPDATE settings SET value = 500 WHERE key = 'money'");
        const auto before = Snapshot(DataFolder());
        {
            const ReadOnlyDisk disk(DataFolder());
            // Opening to read and write fails, opening only to read does not. So the lock can be
            // had, and it is SQLite that finds the store read only.
            const FailingLockCalls lockFileThatMayOnlyBeRead(O_RDWR, EACCES, 0);
            const auto start = std::chrono::steady_clock::now();
            Store::Open();
            // Reading once more would have waited 1.3 s in all, for a failure that cannot clear.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1300));
            EXPECT_EQ(Store::GetInt("money"), money);
            EXPECT_EQ(Store::GetInt("level"), 3);
            // Ten changed values are offered for saving; the run must neither store one nor
            // complain again at each.
            for (int level = 4; level < 14; ++level) {
                Store::SetInt("level", level);
                Store::Save();
            }
            // The run ends within the block, while the disk is still read only, so its last
            // attempt to save would be caught as well.
            Restart();
        }
        EXPECT_EQ(Snapshot(DataFolder()), before);
        EXPECT_EQ(Logged("store.db cannot be written (attempt to write a readonly database)"), run);
        EXPECT_EQ(Logged("This run saves nothing"), run++);
        EXPECT_EQ(Logged("Could not"), 0);
        // Now read through the real disk again: none of the levels 4 to 13 has reached it.
        EXPECT_EQ(Store::GetInt("level"), 3);
    }
}

TEST_F(StoredProgress, AStoreWithADamagedPageCarriesWhatStillReadsIntoTheNewOne) {
    constexpr int FillerCount = 200;
    // Starting from 1000 gives all the names four digits, so the order of the keys, "filler 1000"
    // to "filler 1199", is that of the numbers.
    for (int i = 0; i < FillerCount; ++i) Store::SetInt(engine::Format("filler {0}", 1000 + i), i);
    Store::Save();
    Restart();
    // With pages of a kilobyte the rows fill six pages, in the order of their keys: the fourth holds only fillers.
    std::string bytes = Folder().Read("data/store.db");
    // The offset below makes sense only with this layout, so the test stops if the size is
    // another.
    ASSERT_EQ(bytes.size(), 6 * 1024);
    std::fill_n(bytes.begin() + 3 * 1024, 1024, '\xff');
    const auto damaged = Folder().Write("data/store.db", bytes);

    for (const auto& [key, value] : Progress) EXPECT_EQ(Store::GetInt(key), value) << key;
    // What was moved aside must be the damaged file unchanged, so that nothing more is lost than
    // the damage took.
    EXPECT_EQ(Folder().Read("data/store.db.broken"), bytes);
    EXPECT_EQ(Logged("store.db cannot be read (database disk image is malformed). It was moved to " + damaged.string() +
                     ".broken; starting afresh with the "),
              1);
    EXPECT_EQ(Logged("values that still read: \"attack level\", \"filler 1000\","), 1);
    int carriedFillers = 0;
    for (int i = 0; i < FillerCount; ++i) carriedFillers += Store::Has(engine::Format("filler {0}", 1000 + i));
    // One page of rows is gone, so some fillers must be missing, but fewer than half.
    EXPECT_GT(carriedFillers, FillerCount / 2);
    EXPECT_LT(carriedFillers, FillerCount);

    // Nothing has called Save since the rescue, so the values found after this must have been
    // written when the store was opened.
    RestartAsIfKilled();
    ExpectTheProgressKept();
    int storedFillers = 0;
    for (int i = 0; i < FillerCount; ++i) storedFillers += Store::Has(engine::Format("filler {0}", 1000 + i));
    EXPECT_EQ(storedFillers, carriedFillers);
}

TEST_F(StoredProgress, ALogThatFillsASmallDiskIsPutIntoTheFileAndCutBack) {
    const SmallDisk disk(DataFolder(), 200 * 1024);
    // Each save that changes a value adds at least one page of a kilobyte to the log. 3,000 of
    // them come to some 3,000 KB on a disk of 200 KB, so the log has to be emptied into the file
    // and its room used again many times over.
    for (int money = 0; money < 3000; ++money) {
        Store::SetInt("money", money);
        Store::Save();
    }
    EXPECT_EQ(Logged("Could not save"), 0);
    // No orderly end tidies up here, so the last value must have been on the disk since its own
    // save.
    RestartAsIfKilled();
    EXPECT_EQ(Store::GetInt("money"), 2999);
}

// In a folder that others may write to, as the temporary one is, a user may move only the files that are their own.
TEST_F(StoredProgress, ADamagedStoreIsMovedAsideWithItsLogOrNotAtAll) {
    namespace fs = std::filesystem;
    /// What stands in the way, where the log then is, and what is said.
    struct Move {
        const char* Name;
        std::function<void()> Make;
        const char* LogPlace;
        std::string Said;
    };
    const auto ownedByOrdinaryUser = [this](const char* name) {
        EXPECT_EQ(chown((DataFolder() / name).c_str(), 65534, 65534), 0);
    };
    const Move moves[] = {
        {"a folder where the log would go",
         [&] {
             ownedByOrdinaryUser("store.db");
             // A file inside makes "store.db.broken-wal" a folder, which the log cannot replace.
             // The store must then not take the name "store.db.broken" alone but go with its log
             // to the next free pair, "store.db.broken2".
             Folder().Write("data/store.db.broken-wal/file", "");
         },
         "store.db.broken2-wal",
         "It was moved to " + (DataFolder() / "store.db.broken2").string() + "; starting afresh"},
        {"a file that is not the user's own", [] {}, "store.db-wal",
         "and could not be moved aside (" + (DataFolder() / "store.db").string() + ": Operation not permitted)"},
    };
    fs::permissions(Folder().Path(), fs::perms::all);
    for (const Move& move : moves) {
        SCOPED_TRACE(move.Name);
        SaveProgress();
        // The 500 stands only in the log. Reading it later shows that the log was used, and that
        // the store was not parted from it.
        KillWhileRunning("UPDATE settings SET value = 500 WHERE key = 'money'");
        // A program that reads the store keeps SQLite from putting the log into the file as the game closes it.
        const ReadingConnection otherProgram(DataFolder() / "store.db");
        // Opening for both reading and writing changes the first 100 bytes, SQLite's header, in
        // place; opening only to write would empty the file.
        std::fstream(DataFolder() / "store.db", std::ios::in | std::ios::out | std::ios::binary)
            << std::string(100, '\xff');
        const std::string log = Folder().Read("data/store.db-wal");
        for (const char* name : {"store.db", "store.db-wal", "store.db-shm", "store.lock"}) {
            // Everybody may write these files, so what can be moved depends on their owner alone.
            fs::permissions(DataFolder() / name, fs::perms::all);
        }
        ownedByOrdinaryUser("store.db-wal");
        ownedByOrdinaryUser("store.db-shm");
        ownedByOrdinaryUser("store.lock");
        move.Make();
        // With the sticky bit, a file here can be renamed by its owner, the folder's owner or
        // root. The store's file is given to the ordinary user in the first case only, so in the
        // second it cannot be moved, and the log has to stay beside it.
        fs::permissions(DataFolder(), fs::perms::all | fs::perms::sticky_bit);
        const std::string answer = AsOrdinaryUser([&] {
            Restart();
            const int money = Store::GetInt("money");
            // This ends the run that read the store, so the log file is compared below as that run
            // left it for good.
            Restart();
            return engine::Format("money {0}, said {1}", money, Logged(move.Said));
        });
        EXPECT_EQ(answer, "money 500, said 1");
        // Wherever the log ended up, it must hold the same bytes as before the run.
        EXPECT_EQ(Folder().Read(fs::path("data") / move.LogPlace), log);
        fs::permissions(DataFolder(), fs::perms::owner_all);
    }
}

TEST_F(StoredProgress, AStoreWhoseFirstPagesAreDamagedCarriesWhatItsOtherPagesHold) {
    constexpr int FillerCount = 200;
    const auto filler = [](int i) { return engine::Format("filler {0}", 1000 + i); };
    // Gives back the function that does the damage, so each row of the table below can state its
    // own range.
    const auto overwrite = [](size_t from, size_t count) {
        return [=](std::string& bytes) { std::fill_n(bytes.begin() + from, count, '\xff'); };
    };
    const auto truncate = [](size_t size) { return [=](std::string& bytes) { bytes.resize(size); }; };
    /// How the file is damaged, and how many of its values, and of the progress, the new store then holds. With pages
    /// of a kilobyte the file has six: the schema, the root of the table, and four of rows in the order of their keys.
    struct Damage {
        const char* Name;
        std::function<void(std::string& bytes)> Make;
        int Carried;
        int ProgressCarried;
    };
    // 200 fillers and 3 values of progress make 203, and losing the schema's page costs none of
    // them. Losing the root leaves 200, so it holds 3 itself. The cuts take the end of the file,
    // with "level" and "money"; the longest overwriting takes the front, with "attack level". The
    // cut to 3,584 bytes leaves half of the fourth page, which yields no more than the cut to
    // 3,072.
    const Damage damages[] = {
        {"cut to 3,072 bytes", truncate(3072), 53, 1},
        {"cut to 3,584 bytes", truncate(3584), 53, 1},
        {"cut to 5,120 bytes", truncate(5120), 154, 1},
        {"the first 100 bytes overwritten", overwrite(0, 100), 203, 3},
        {"the first 1,024 bytes overwritten", overwrite(0, 1024), 203, 3},
        {"the first 4,096 bytes overwritten", overwrite(0, 4096), 98, 2},
        // The root holds a few rows of its own, between those of its children.
        {"the root of the table overwritten", overwrite(1024, 1024), 200, 3},
    };
    /// The values that the store holds, all and of the progress; each as it was saved.
    const auto countCarried = [&] {
        int progressCarried = 0;
        for (const auto& [key, value] : Progress) {
            if (!Store::Has(key)) continue;
            ++progressCarried;
            // Being there is not enough: a rescue that paired keys with the values of other rows
            // would show here.
            EXPECT_EQ(Store::GetInt(key), value) << key;
        }
        // The first number includes the progress, as `Carried` in the table does.
        int carried = progressCarried;
        for (int i = 0; i < FillerCount; ++i) {
            if (!Store::Has(filler(i))) continue;
            ++carried;
            EXPECT_EQ(Store::GetInt(filler(i)), i);
        }
        return std::pair(carried, progressCarried);
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        SaveProgress();
        for (int i = 0; i < FillerCount; ++i) Store::SetInt(filler(i), i);
        Store::Save();
        // The run ends so that the store's file is complete and closed before its bytes are taken
        // and changed.
        Restart();
        std::string bytes = Folder().Read("data/store.db");
        ASSERT_EQ(bytes.size(), 6 * 1024);
        damage.Make(bytes);
        Folder().Write("data/store.db", bytes);

        const std::string told = "values that still read: ";
        // Earlier cases have logged the same words, so one more line is expected and not one in
        // all.
        const int toldBefore = Logged(told);
        // Opening does the whole rescue, so the counts that follow are of what the new store
        // holds.
        Store::Open();
        const auto [carried, progressCarried] = countCarried();
        EXPECT_EQ(carried, damage.Carried);
        EXPECT_EQ(progressCarried, damage.ProgressCarried);
        EXPECT_EQ(Logged(told), toldBefore + 1);
        RestartAsIfKilled();
        // The same counts after a run that did not end in order show that the rescued values were
        // on the disk and not just in memory.
        EXPECT_EQ(countCarried(), std::pair(damage.Carried, damage.ProgressCarried));
    }
}

}  // namespace
}  // namespace test
