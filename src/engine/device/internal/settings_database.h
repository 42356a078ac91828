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
        Other,
    };

    DatabaseError(Kind kind, const std::string& message) : Error(message), _kind(kind) {}
    Kind GetKind() const { return _kind; }

private:
    Kind _kind;
};

/// Whether the file or its write-ahead log holds anything, or cannot be looked at.
bool MayHoldSettings(const std::filesystem::path& file);

/// The SQLite file behind the store. Every failure throws a DatabaseError.
class SettingsDatabase {
public:
    /// Opens the file to be written, and creates it and its folder if need be.
    explicit SettingsDatabase(const std::filesystem::path& file);

    /// Reads the file as it is, and touches nothing: no file is written, made or removed, not even a log beside it.
    static Settings ReadWithoutWriting(const std::filesystem::path& file);
    /// Every value of a damaged file that still reads, row by row; none when nothing does.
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

    SettingsDatabase(const std::filesystem::path& file, ForReading);
    static Settings ReadOnce(const std::filesystem::path& file);

    void OpenConnection(const std::string& name, int flags);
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
