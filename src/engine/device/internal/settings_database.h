#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/reflect/error.h"
#include "engine/reflect/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using Settings = std::map<std::string, Value, std::less<>>;

/// A failure of the database, with what it tells of the file.
class DatabaseError : public Error {
public:
    enum class Kind {
        /// The file is there, but is no database of settings.
        Corrupt,
        /// A lock held elsewhere or a busy disk: trying again later may work.
        MayClear,
        /// The file or its folder may be read but not written.
        CannotWrite,
        /// Something that is no file, such as a folder, stands where the file should be.
        NotAFile,
        Other,
    };

    /// `status` is SQLite's extended result code, where SQLite gave one.
    DatabaseError(Kind kind, const std::string& message, int status = 0)
        : Error(message), _kind(kind), _status(status) {}
    Kind GetKind() const { return _kind; }
    int Status() const { return _status; }

private:
    Kind _kind;
    int _status;
};

/// Whether the file or its write-ahead log holds anything, or cannot be looked at.
bool MayHoldSettings(const std::filesystem::path& file);
/// The write-ahead log beside the file.
std::filesystem::path LogOf(const std::filesystem::path& file);

/// The SQLite file behind the store. Every failure throws a DatabaseError.
class SettingsDatabase {
public:
    /// Opens the file to be written, and creates it and its folder if need be. The caller holds the folder: where the
    /// file system cannot share memory, or has no room for the log's index, that index is kept in this process alone.
    explicit SettingsDatabase(const std::filesystem::path& file);

    /// Reads the file as it is, and touches nothing: no file is written, made or removed, not even a log beside it.
    /// Where it cannot be read in its place, it is read from a copy of its own.
    static Settings ReadWithoutWriting(const std::filesystem::path& file);
    /// Every value of a damaged file that still reads, row by row or from its pages; none when nothing does. The file
    /// stays as it is.
    static Settings ReadWhatIsLeft(const std::filesystem::path& file);

    Settings ReadAll();
    /// Writes all in one transaction. A null value deletes its key.
    void Write(const Settings& changes);

private:
    /// Frees SQLite's handles.
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;
    struct ForReading {};
    struct OfItsOwn {};

    SettingsDatabase(const std::filesystem::path& file, ForReading);
    /// A copy that only this connection uses.
    SettingsDatabase(const std::filesystem::path& file, OfItsOwn);
    static Settings ReadOnce(const std::filesystem::path& file);
    static Settings ReadInPlace(const std::filesystem::path& file);
    static Settings ReadCopy(const std::filesystem::path& file);

    void OpenToWrite(const std::filesystem::path& file, const char* lockingMode);
    void OpenConnection(const std::string& name, int flags);
    void Run(const std::string& sql);
    void WriteOnce(const Settings& changes);
    bool HasSettingsTable();
    Statement Prepare(const char* sql);
    void Execute(const Statement& statement);
    void WriteOne(const std::string& key, const Value& value);
    /// Adds the rows in the statement's order up to the first that cannot be read.
    void ReadUntilDamage(const char* sql, Settings& settings);
    int Check(int status) const;

    std::unique_ptr<sqlite3, Close> _connection;
    Statement _begin;
    Statement _commit;
    Statement _put;
    Statement _delete;
};

}  // namespace engine
