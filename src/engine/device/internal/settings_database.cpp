#include "engine/device/internal/settings_database.h"

#include <sqlite3.h>

#include <stdlib.h>

#include <cctype>

#include "engine/device/internal/store_pages.h"
#include "engine/reflect/paths.h"
#include "engine/reflect/text.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr int BusyTimeoutMilliseconds = 200;
/// A commit only appends to the log: it survives a kill of the process, and costs microseconds. SQLite puts the log
/// into the file after a thousand pages and then writes it from its start again; a commit that finds no room cuts it
/// back. A log cut back after every checkpoint would cost each save a fifth more, for the room the file takes anew.
constexpr const char* Settle =
    "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID";
/// Keeps the log's index in the memory of this connection alone.
constexpr const char* LockExclusively = "PRAGMA locking_mode = EXCLUSIVE;";
constexpr const char* SelectAll = "SELECT key, value FROM settings WHERE value IS NOT NULL";

std::string ReadText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

/// The value of a row whose key is in column 0. A blob, which the game never writes, reads as nothing, and the log
/// names its key.
Value ReadValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return ReadText(row, column);
        case SQLITE_BLOB:
            Log::Warning(
                Format("The store holds a blob of {0} bytes under {1}, which is no value the game reads; it "
                       "uses the default.",
                       sqlite3_column_bytes(row, column), Quoted(ReadText(row, 0))));
            return {};
        default: return {};
    }
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.IsText()) return BindText(statement, index, value.AsText());
    if (value.GetKind() == Value::Kind::Integer) return sqlite3_bind_int64(statement, index, value.AsInteger());
    return sqlite3_bind_double(statement, index, value.AsDouble());
}

DatabaseError::Kind KindOf(int status) {
    switch (status & 0xff) {
        // SQLITE_ERROR here means that the fixed statements do not fit the file's tables.
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR: return DatabaseError::Kind::Corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_PROTOCOL: return DatabaseError::Kind::MayClear;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: return DatabaseError::Kind::CannotWrite;
        default: return DatabaseError::Kind::Other;
    }
}

/// Whether the log's index could not be kept in memory shared through a file beside the store: the file system maps
/// no files into memory, or has no room for it.
bool LacksSharedMemory(const DatabaseError& error) {
    switch (error.Status()) {
        case SQLITE_IOERR_SHMOPEN:
        case SQLITE_IOERR_SHMSIZE:
        case SQLITE_IOERR_SHMLOCK:
        case SQLITE_IOERR_SHMMAP:
        case SQLITE_READONLY_CANTINIT: return true;
        default: return false;
    }
}

/// What stands at the place of a file, in words; empty for a file or nothing.
std::string NoFileAt(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(file, error).type();
    const bool isFileOrNothing =
        type == fs::file_type::regular || type == fs::file_type::not_found || type == fs::file_type::none;
    return isFileOrNothing ? "" : NameOfKind(type);
}

bool HoldsAnything(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return false;
    if (error) return true;
    const auto size = std::filesystem::file_size(file, error);
    return error || size > 0;
}

/// The file as a URI, whose parameters then say how to open it.
std::string UriOf(const std::filesystem::path& file) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char character : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(character);
        const bool isPlain = std::isalnum(byte) || std::string_view("/-._~").find(character) != std::string_view::npos;
        if (isPlain) {
            uri += character;
        } else {
            uri += {'%', digits[byte >> 4], digits[byte & 15]};
        }
    }
    return uri;
}

/// Throws when the place of the file or of its log holds something that no file can be read from or written to.
void ExpectFiles(const std::filesystem::path& file) {
    for (const std::filesystem::path& place : {file, LogOf(file)}) {
        const std::string found = NoFileAt(place);
        if (!found.empty()) {
            throw DatabaseError(DatabaseError::Kind::NotAFile, Format("{0} is {1}, where the store keeps a file",
                                                                      Shown(place.string(), LongestPath), found));
        }
    }
}

/// Copies of a store's files in a folder of this process's own, removed with it: a reader may replay the log there
/// and keep its index, and touches not the files themselves. Throws when they cannot be made.
class PrivateCopy {
public:
    explicit PrivateCopy(const std::filesystem::path& file) {
        namespace fs = std::filesystem;
        std::error_code error;
        std::string folder = (fs::temp_directory_path(error) / "vorplunch-store-XXXXXX").string();
        if (error || !mkdtemp(folder.data())) throw DatabaseError(DatabaseError::Kind::Other, "no room for a copy");
        _folder = folder;
        _file = _folder / "store.db";
        try {
            for (const char* suffix : {"", "-wal"}) Copy(file.string() + suffix, _file.string() + suffix);
        } catch (const DatabaseError&) {
            fs::remove_all(_folder, error);
            throw;
        }
    }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    ~PrivateCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    const std::filesystem::path& File() const { return _file; }

private:
    static void Copy(const std::filesystem::path& original, const std::filesystem::path& copy) {
        namespace fs = std::filesystem;
        std::error_code error;
        const bool isThere = fs::exists(original, error);
        if (isThere) fs::copy_file(original, copy, error);
        // The copy takes the original's modes, which may let nobody write it: the log is replayed into it.
        if (isThere && !error) fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, error);
        if (error) throw DatabaseError(DatabaseError::Kind::MayClear, error.message());
    }

    std::filesystem::path _folder;
    std::filesystem::path _file;
};

/// A log that holds commits is read through the shared index that its writer keeps, which this reader may not
/// change. Without a log the file alone is the store, and is read as a file that nobody changes: SQLite would
/// otherwise make an empty log and index beside it.
std::string ReadOnlyUriOf(const std::filesystem::path& file) {
    return UriOf(file) + (HoldsAnything(LogOf(file)) ? "?mode=ro&readonly_shm=1" : "?immutable=1");
}

}  // namespace

std::filesystem::path LogOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

bool MayHoldSettings(const std::filesystem::path& file) {
    return HoldsAnything(file) || HoldsAnything(LogOf(file));
}

void SettingsDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}
void SettingsDatabase::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsDatabase::SettingsDatabase(const std::filesystem::path& file) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByOpen);
    ExpectFiles(file);
    try {
        OpenToWrite(file, "");
    } catch (const DatabaseError& error) {
        // Other copies of the game then read the store from copies of their own: only a file system without shared
        // memory costs them that.
        if (!LacksSharedMemory(error)) throw;
        _connection.reset();
        OpenToWrite(file, LockExclusively);
    }
}

void SettingsDatabase::OpenToWrite(const std::filesystem::path& file, const char* lockingMode) {
    OpenConnection(std::filesystem::absolute(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite opens a file that it may not write to be read only, and says so only at the first write.
    if (sqlite3_db_readonly(_connection.get(), "main") == 1)
        throw DatabaseError(DatabaseError::Kind::CannotWrite, sqlite3_errstr(SQLITE_READONLY), SQLITE_READONLY);
    Run(std::string(lockingMode) + Settle);
    _begin = Prepare("BEGIN IMMEDIATE");
    _commit = Prepare("COMMIT");
    _put = Prepare("INSERT OR REPLACE INTO settings(key, value) VALUES (?, ?)");
    _delete = Prepare("DELETE FROM settings WHERE key = ?");
}

SettingsDatabase::SettingsDatabase(const std::filesystem::path& file, ForReading) {
    OpenConnection(ReadOnlyUriOf(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

SettingsDatabase::SettingsDatabase(const std::filesystem::path& file, OfItsOwn) {
    OpenConnection(file, SQLITE_OPEN_READWRITE);
    Run(LockExclusively);
}

void SettingsDatabase::OpenConnection(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    sqlite3_extended_result_codes(connection, 1);
    Check(status);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
}

Settings SettingsDatabase::ReadWithoutWriting(const std::filesystem::path& file) {
    ExpectFiles(file);
    try {
        return ReadInPlace(file);
    } catch (const DatabaseError& error) {
        // In a folder that may only be read, SQLite can neither make the log's index nor read the log without it; a
        // file system may share no memory at all; a writer that keeps its index to itself keeps readers out.
        if (error.GetKind() == DatabaseError::Kind::Corrupt) throw;
        try {
            return ReadCopy(file);
        } catch (const DatabaseError&) {
            throw error;
        }
    }
}

Settings SettingsDatabase::ReadCopy(const std::filesystem::path& file) {
    if (!MayHoldSettings(file)) return {};
    const PrivateCopy copy(file);
    SettingsDatabase database(copy.File(), OfItsOwn());
    return database.HasSettingsTable() ? database.ReadAll() : Settings();
}

Settings SettingsDatabase::ReadInPlace(const std::filesystem::path& file) {
    const bool hadLog = HoldsAnything(LogOf(file));
    try {
        return ReadOnce(file);
    } catch (const DatabaseError& error) {
        // A writer that closes removes its log, and one that starts afresh moves the file, between a look at them
        // and the open: the files are then looked at once more.
        const bool mayHaveMoved = error.GetKind() == DatabaseError::Kind::CannotWrite;
        if (!mayHaveMoved || hadLog == HoldsAnything(LogOf(file))) throw;
    }
    return ReadOnce(file);
}

Settings SettingsDatabase::ReadOnce(const std::filesystem::path& file) {
    if (!MayHoldSettings(file)) return {};
    SettingsDatabase database(file, ForReading());
    // A writer makes the table just after the file.
    return database.HasSettingsTable() ? database.ReadAll() : Settings();
}

Settings SettingsDatabase::ReadWhatIsLeft(const std::filesystem::path& file) {
    // The rows that the library still finds are the last word on their keys: a page that it no longer reaches may hold
    // one that was changed since.
    Settings settings = ReadRowsOfPages(file);
    try {
        const PrivateCopy copy(file);
        SettingsDatabase damaged(copy.File(), OfItsOwn());
        // A damaged page ends a walk through the keys: the walk from the other end reads the rows beyond it.
        damaged.ReadUntilDamage("SELECT key, value FROM settings ORDER BY key", settings);
        damaged.ReadUntilDamage("SELECT key, value FROM settings ORDER BY key DESC", settings);
    } catch (const Error&) {
    }
    return settings;
}

Settings SettingsDatabase::ReadAll() {
    Settings settings;
    const Statement rows = Prepare(SelectAll);
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) settings[ReadText(rows.get(), 0)] = ReadValue(rows.get(), 1);
    return settings;
}

bool SettingsDatabase::HasSettingsTable() {
    const Statement table = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    return Check(sqlite3_step(table.get())) == SQLITE_ROW;
}

void SettingsDatabase::ReadUntilDamage(const char* sql, Settings& settings) {
    const Statement rows = Prepare(sql);
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        Value value = ReadValue(rows.get(), 1);
        if (!value.IsNull()) settings.insert_or_assign(ReadText(rows.get(), 0), std::move(value));
    }
}

void SettingsDatabase::Write(const Settings& changes) {
    try {
        WriteOnce(changes);
    } catch (const DatabaseError& error) {
        if ((error.Status() & 0xff) != SQLITE_FULL) throw;
        // The log may hold the room that the commit needs: it is put into the file and cut back, and tried once more.
        sqlite3_wal_checkpoint_v2(_connection.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        WriteOnce(changes);
    }
}

void SettingsDatabase::WriteOnce(const Settings& changes) {
    Execute(_begin);
    try {
        for (const auto& [key, value] : changes) WriteOne(key, value);
        Execute(_commit);
    } catch (const Error&) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsDatabase::WriteOne(const std::string& key, const Value& value) {
    const Statement& statement = value.IsNull() ? _delete : _put;
    Check(BindText(statement.get(), 1, key));
    if (!value.IsNull()) Check(BindValue(statement.get(), 2, value));
    Execute(statement);
}

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void SettingsDatabase::Execute(const Statement& statement) {
    sqlite3_step(statement.get());
    Check(sqlite3_reset(statement.get()));
}

void SettingsDatabase::Run(const std::string& sql) {
    Check(sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

int SettingsDatabase::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    const char* message = _connection ? sqlite3_errmsg(_connection.get()) : sqlite3_errstr(status);
    throw DatabaseError(KindOf(status), message, _connection ? sqlite3_extended_errcode(_connection.get()) : status);
}

}  // namespace engine
