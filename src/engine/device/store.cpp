#include "engine/device/store.h"

#include <chrono>
#include <optional>
#include <thread>

#include "engine/device/internal/folder_lock.h"
#include "engine/device/internal/settings_database.h"
#include "engine/reflect/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// How long to wait before reading an unreadable store once more: a lock held a little longer than the database's
/// own wait, or a disk that is full for a moment, lets go in that time. The first read waits for nothing.
constexpr std::chrono::milliseconds RetryPauses[] = {std::chrono::milliseconds(50), std::chrono::milliseconds(250),
                                                     std::chrono::milliseconds(1000)};

/// Whether the file or its write-ahead log holds anything, or cannot be looked at.
bool MayHoldProgress(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        const auto status = std::filesystem::status(file.string() + suffix, error);
        if (status.type() == std::filesystem::file_type::not_found) continue;
        if (error) return true;
        const auto size = std::filesystem::file_size(file.string() + suffix, error);
        if (error || size > 0) return true;
    }
    return false;
}

/// The values in memory, and those of them that the file lacks. A store whose file holds progress that could not be
/// read, or whose folder another copy of the game holds, saves nothing for the whole run.
class StoreSystem : public System {
public:
    StoreSystem() {
        const std::filesystem::path folder = World::Current().Options().DataFolder;
        if (folder.empty()) return;
        _file = folder / "store.db";
        _lock.emplace(folder / "store.lock");
        TakeFolder();
        Load();
    }

    const Value* Find(std::string_view key) const {
        const auto entry = _values.find(key);
        return entry == _values.end() || entry->second.IsNull() ? nullptr : &entry->second;
    }

    void Put(std::string_view key, const Value& value) {
        _values.insert_or_assign(std::string(key), value);
        _unsaved.insert_or_assign(std::string(key), value);
    }

    void Save() {
        if (_unsaved.empty() || _file.empty() || !_isSaving) return;
        try {
            if (!_lock->TryTake()) {
                StopSavingBecauseInUse();
                return;
            }
            if (!_database) _database.emplace(_file);
            _database->Write(_unsaved);
            _unsaved.clear();
        } catch (const Error& error) {
            _database.reset();
            Log::Error(Format("Could not save {0}: {1}", _file.string(), error.what()));
        }
    }

private:
    void WhenApplicationPaused(bool isPaused) override {
        if (isPaused) Save();
    }

    void AfterQuit() override { Save(); }

    /// A folder that cannot be locked now, say because it cannot be made, is tried again by the first save.
    void TakeFolder() {
        try {
            if (!_lock->TryTake()) StopSavingBecauseInUse();
        } catch (const Error&) {
        }
    }

    /// Reads once more after a failure that may pass, and saves nothing if it does not: the file may hold progress.
    void Load() {
        for (size_t attempt = 0;; ++attempt) {
            const std::optional<std::string> failure = TryRead();
            if (!failure) return;
            if (!MayHoldProgress(_file)) {
                Log::Error(Format("Could not open {0}: {1}", _file.string(), *failure));
                return;
            }
            if (attempt == std::size(RetryPauses)) {
                StopSaving(Format("{0} could not be read ({1}).", _file.string(), *failure));
                return;
            }
            std::this_thread::sleep_for(RetryPauses[attempt]);
        }
    }

    /// Moves a file that is no store aside. What went wrong when it could not be read for another cause.
    std::optional<std::string> TryRead() {
        try {
            _values = _database.emplace(_file).ReadAll();
        } catch (const CorruptDatabaseError& error) {
            _database.reset();
            MoveAside(error.what());
        } catch (const Error& error) {
            _database.reset();
            return error.what();
        }
        return std::nullopt;
    }

    void MoveAside(std::string_view cause) const {
        const std::string file = _file.string();
        std::string aside = file + ".broken";
        std::error_code error;
        for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = Format("{0}.broken{1}", file, n);
        // The log files go too: SQLite would replay them into the new store.
        for (const char* suffix : {"-wal", "-shm", ""}) std::filesystem::rename(file + suffix, aside + suffix, error);
        const std::string outcome = error ? "It could not be moved aside" : "It was moved to " + aside;
        Log::Error(Format("{0} cannot be read ({1}). {2}; starting afresh.", file, cause, outcome));
    }

    void StopSavingBecauseInUse() {
        StopSaving(Format("{0} is in use by another copy of the game.", _file.parent_path().string()));
    }

    /// Says why once; the values stay readable and writable in memory.
    void StopSaving(std::string_view cause) {
        if (!std::exchange(_isSaving, false)) return;
        Log::Error(Format("{0} This run saves nothing, so that the stored progress stays as it is.", cause));
    }

    std::filesystem::path _file;
    std::optional<FolderLock> _lock;
    std::optional<SettingsDatabase> _database;
    Settings _values;
    Settings _unsaved;
    bool _isSaving = true;
};

StoreSystem& TheStore() {
    return GetSystem<StoreSystem>();
}

const Value* FindOfKind(std::string_view key, Value::Kind kind) {
    const Value* value = TheStore().Find(key);
    return value && value->GetKind() == kind ? value : nullptr;
}

}  // namespace

void Store::Open() {
    TheStore();
}

int Store::GetInt(std::string_view key, int fallback) {
    const Value* value = FindOfKind(key, Value::Kind::Integer);
    return value && std::in_range<int>(value->AsInteger()) ? value->AsInt() : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    const Value* value = FindOfKind(key, Value::Kind::Float);
    return value ? value->AsFloat() : fallback;
}

std::string Store::GetText(std::string_view key, std::string_view fallback) {
    const Value* value = FindOfKind(key, Value::Kind::Text);
    return value ? value->AsText() : std::string(fallback);
}

Value Store::Get(std::string_view key) {
    return Has(key) ? *TheStore().Find(key) : Value();
}
bool Store::Has(std::string_view key) {
    return TheStore().Find(key) != nullptr;
}
void Store::SetInt(std::string_view key, int value) {
    TheStore().Put(key, value);
}
void Store::SetFloat(std::string_view key, float value) {
    TheStore().Put(key, value);
}
void Store::SetText(std::string_view key, std::string_view value) {
    TheStore().Put(key, std::string(value));
}
void Store::Delete(std::string_view key) {
    TheStore().Put(key, {});
}
void Store::Save() {
    TheStore().Save();
}

}  // namespace engine
