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

/// The file is there, but is no database of settings.
class CorruptDatabaseError : public Error {
public:
    using Error::Error;
};

/// The SQLite file behind the store. Every failure throws an Error.
class SettingsDatabase {
public:
    /// Creates the file and its folder if need be.
    explicit SettingsDatabase(const std::filesystem::path& file);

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

    Statement Prepare(const char* sql);
    void Execute(const Statement& statement);
    void WriteOne(const std::string& key, const Value& value);
    int Check(int status) const;

    std::unique_ptr<sqlite3, Close> _connection;
    Statement _begin;
    Statement _commit;
    Statement _put;
    Statement _delete;
};

}  // namespace engine
