#include "engine/device/internal/settings_database.h"

#include <sqlite3.h>

namespace engine {
namespace {

constexpr int BusyTimeoutMilliseconds = 200;

std::string ReadText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Value ReadValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return ReadText(row, column);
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

}  // namespace

void SettingsDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}
void SettingsDatabase::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsDatabase::SettingsDatabase(const std::filesystem::path& file) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByOpen);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
    _connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    // A commit only appends to the log: it survives a kill of the process, and costs microseconds.
    Check(sqlite3_exec(connection,
                       "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                       "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                       nullptr, nullptr, nullptr));
    _begin = Prepare("BEGIN IMMEDIATE");
    _commit = Prepare("COMMIT");
    _put = Prepare("INSERT OR REPLACE INTO settings(key, value) VALUES (?, ?)");
    _delete = Prepare("DELETE FROM settings WHERE key = ?");
}

Settings SettingsDatabase::ReadAll() {
    Settings settings;
    const Statement rows = Prepare("SELECT key, value FROM settings WHERE value IS NOT NULL");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) settings[ReadText(rows.get(), 0)] = ReadValue(rows.get(), 1);
    return settings;
}

void SettingsDatabase::Write(const Settings& changes) {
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

int SettingsDatabase::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    const std::string message = sqlite3_errmsg(_connection.get());
    // SQLITE_ERROR here means that the fixed statements do not fit the file's tables.
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR)
        throw CorruptDatabaseError(message);
    throw Error(message);
}

}  // namespace engine
