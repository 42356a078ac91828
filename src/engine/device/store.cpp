#include "engine/device/store.h"

#include <chrono>
#include <optional>
#include <set>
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

/// How many keys a message names before it only counts the rest.
constexpr size_t MostKeysNamed = 10;

/// The keys, quoted, as a message lists them.
std::string KeysOf(const Settings& settings) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : settings) {
        if (keys.size() == MostKeysNamed) break;
        keys.push_back(Quoted(key));
    }
    const size_t unnamed = settings.size() - keys.size();
    return Join(keys, ", ") + (unnamed > 0 ? Format(" and {0} more", unnamed) : "");
}

/// The values in memory, and those of them that the file lacks. A store whose file holds progress that could not be
/// read or may not be written, or whose folder another copy of the game holds, saves nothing for the whole run; such
/// a run writes nothing to the folder at all.
class StoreSystem : public System {
public:
    StoreSystem() {
        const std::filesystem::path given = World::Current().Options().DataFolder;
        if (given.empty()) return;
        // Once, at the start: a folder named from the working folder stays the same when the working folder goes.
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::absolute(given, error);
        if (error) {
            StopSaving(Format("{0} cannot be found ({1}).", given.string(), error.message()));
            return;
        }
        _file = folder / "store.db";
        _lock.emplace(folder / "store.lock");
        if (TakeFolder()) {
            Load();
        } else {
            LoadWithoutWriting();
        }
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
        if (_unsaved.empty() || _file.empty() || !_isSaving || !TakeFolder()) return;
        try {
            if (!_database) _database.emplace(_file);
            _database->Write(_unsaved);
            _unsaved.clear();
        } catch (const Error& error) {
            _database.reset();
            SayOnce(Log::Error, Format("Could not save {0}: {1}", _file.string(), error.what()));
        }
    }

private:
    using Say = void (*)(std::string_view text, const Object* context);

    void WhenApplicationPaused(bool isPaused) override {
        if (isPaused) Save();
    }

    void AfterQuit() override { Save(); }

    /// Whether this run may write to the folder: it holds the folder's lock, or nobody can lock the folder, which is
    /// said once and saved to as before. A folder that another copy of the game holds stops every save.
    bool TakeFolder() {
        try {
            if (_lock->TryTake()) return true;
            StopSavingBecauseInUse();
            return false;
        } catch (const Error& error) {
            SayOnce(Log::Warning,
                    Format("{0}. This run saves without keeping other copies of the game out.", error.what()));
            return true;
        }
    }

    /// Reads the store to write to it. A file that is no store is moved aside with what still reads of it.
    void Load() {
        const std::optional<DatabaseError> failure = Read([this] { _values = _database.emplace(_file).ReadAll(); });
        if (!failure) return;
        _database.reset();
        if (failure->GetKind() == DatabaseError::Kind::Corrupt) return StartAfresh(failure->what());
        if (!MayHoldSettings(_file)) {
            return SayOnce(Log::Error, Format("Could not open {0}: {1}", _file.string(), failure->what()));
        }
        if (failure->GetKind() == DatabaseError::Kind::CannotWrite) return LoadUnwritable(failure->what());
        StopSaving(Format("{0} could not be read ({1}).", _file.string(), failure->what()));
    }

    /// A store that may be read but not written is played with, and left as it is.
    void LoadUnwritable(std::string_view cause) {
        const std::optional<DatabaseError> failure = Read([this] { ReadAsItIs(); });
        const std::string why =
            failure ? Format("could not be read ({0})", failure->what()) : Format("cannot be written ({0})", cause);
        StopSaving(Format("{0} {1}.", _file.string(), why));
    }

    /// For a run that saves nothing: the file stays as it is, damaged or not.
    void LoadWithoutWriting() {
        const std::optional<DatabaseError> failure = Read([this] { ReadAsItIs(); });
        if (failure) Log::Error(Format("{0} could not be read ({1}).", _file.string(), failure->what()));
    }

    void ReadAsItIs() { _values = SettingsDatabase::ReadWithoutWriting(_file); }

    /// Reads once more after a failure that may pass, while the file may hold progress. The failure that stayed.
    template <class Reading>
    std::optional<DatabaseError> Read(const Reading& read) const {
        for (size_t attempt = 0;; ++attempt) {
            try {
                read();
                return std::nullopt;
            } catch (const DatabaseError& error) {
                const bool mayClear = error.GetKind() == DatabaseError::Kind::MayClear && MayHoldSettings(_file);
                if (!mayClear || attempt == std::size(RetryPauses)) return error;
            }
            std::this_thread::sleep_for(RetryPauses[attempt]);
        }
    }

    /// Moves the file that is no store aside, and carries the values that still read of it into a new one.
    void StartAfresh(std::string_view cause) {
        _values = SettingsDatabase::ReadWhatIsLeft(_file);
        const std::string file = _file.string();
        std::error_code error;
        const std::string aside = MoveAside(error);
        if (error) {
            return StopSaving(
                Format("{0} cannot be read ({1}), and could not be moved aside ({2}).", file, cause, error.message()));
        }
        const std::string carried =
            _values.empty() ? "" : Format(" with the {0} values that still read: {1}", _values.size(), KeysOf(_values));
        Log::Error(
            Format("{0} cannot be read ({1}). It was moved to {2}; starting afresh{3}.", file, cause, aside, carried));
        _unsaved = _values;
        Save();
    }

    /// Where the file went.
    std::string MoveAside(std::error_code& error) const {
        const std::string file = _file.string();
        std::string aside = file + ".broken";
        for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = Format("{0}.broken{1}", file, n);
        // The log files go too: SQLite would replay them into the new store. They need not be there.
        for (const char* suffix : {"-wal", "-shm", ""}) std::filesystem::rename(file + suffix, aside + suffix, error);
        return aside;
    }

    void StopSavingBecauseInUse() {
        StopSaving(Format("{0} is in use by another copy of the game.", _file.parent_path().string()));
    }

    /// Says why once; the values stay readable and writable in memory.
    void StopSaving(std::string_view cause) {
        if (!std::exchange(_isSaving, false)) return;
        Log::Error(Format("{0} This run saves nothing, so that the stored progress stays as it is.", cause));
    }

    /// Logs a line that this run has not logged yet: a cause that stays would otherwise be told at every save.
    void SayOnce(Say say, const std::string& text) {
        if (_said.insert(text).second) say(text, nullptr);
    }

    std::filesystem::path _file;
    std::optional<FolderLock> _lock;
    std::optional<SettingsDatabase> _database;
    Settings _values;
    Settings _unsaved;
    std::set<std::string, std::less<>> _said;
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
