#include "engine/device/store.h"

#include <chrono>
#include <optional>
#include <set>
#include <span>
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

/// The longest name of the store's file, once links are followed, that SQLite opens with its log beside it: it takes
/// no names longer than 512 bytes, and keeps room after the file's name for those of the log and its index.
constexpr size_t LongestStoreName = 504;

std::filesystem::path StoreIn(const std::filesystem::path& folder) {
    return folder / "store.db";
}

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
        const std::string fault = Store::FolderFault(given);
        if (!fault.empty()) {
            StopSaving(Format("{0}: {1}.", ShownPath(given), fault));
            return;
        }
        // Once, at the start: a folder named from the working folder stays the same when the working folder goes.
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::absolute(given, error);
        if (error) {
            StopSaving(Format("{0} cannot be found ({1}).", ShownPath(given), error.message()));
            return;
        }
        _file = StoreIn(folder);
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
            SayOnce(Log::Error, Format("Could not save {0}: {1}", ShownPath(_file), error.what()));
        }
    }

private:
    using Say = void (*)(std::string_view text, const Object* context);

    void WhenApplicationPaused(bool isPaused) override {
        if (isPaused) Save();
    }

    void AfterQuit() override { Save(); }

    /// Whether this run may write to the folder: it holds the folder's lock, or nobody can lock the folder, which is
    /// said once and saved to as before. A folder that another copy of the game holds or may hold, or that may only be
    /// read, stops every save.
    bool TakeFolder() {
        try {
            if (_lock->TryTake()) return true;
            StopSavingBecauseInUse();
            return false;
        } catch (const LockError& error) {
            if (error.GetKind() != LockError::Kind::NobodyCanLock) {
                StopSaving(error.what());
                return false;
            }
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
        if (failure->GetKind() == DatabaseError::Kind::NotAFile) return StopSaving(Told(*failure));
        if (!MayHoldSettings(_file)) {
            return SayOnce(Log::Error, Format("Could not open {0}: {1}", ShownPath(_file), failure->what()));
        }
        if (failure->GetKind() == DatabaseError::Kind::CannotWrite) return LoadUnwritable(failure->what());
        LoadUnopened(*failure);
    }

    /// A store that stays shut to a writer, such as one that another program holds locked, is played with as far as a
    /// reader gets.
    void LoadUnopened(const DatabaseError& failure) {
        // The writer has waited already.
        const std::string readerFailure = ReadAsItIs({});
        if (!readerFailure.empty()) return StopSaving(Told(failure));
        StopSaving(Format("{0} could not be read to be saved to ({1}); this run plays with what it holds.",
                          ShownPath(_file), failure.what()));
    }

    /// A store that may be read but not written is played with, and left as it is.
    void LoadUnwritable(std::string_view cause) {
        const std::string failure = ReadAsItIs();
        StopSaving(failure.empty() ? Format("{0} cannot be written ({1}).", ShownPath(_file), cause) : failure);
    }

    /// For a run that saves nothing: the file stays as it is, damaged or not.
    void LoadWithoutWriting() {
        const std::string failure = ReadAsItIs();
        if (!failure.empty()) Log::Error(failure);
    }

    /// Reads the store and leaves it as it is; of a damaged store, what still reads. What failed, in a sentence;
    /// empty when nothing did. Reads once more after each pause, while the failure may pass.
    std::string ReadAsItIs(std::span<const std::chrono::milliseconds> pauses = RetryPauses) {
        const std::optional<DatabaseError> failure =
            Read([this] { _values = SettingsDatabase::ReadWithoutWriting(_file); }, pauses);
        if (!failure) return {};
        if (failure->GetKind() != DatabaseError::Kind::Corrupt) return Told(*failure);
        _values = SettingsDatabase::ReadWhatIsLeft(_file);
        if (_values.empty()) return Told(*failure);
        return Format("{0} could not be read ({1}); this run plays with the {2} values that still read: {3}.",
                      ShownPath(_file), failure->what(), _values.size(), KeysOf(_values));
    }

    /// The failure as a message tells it.
    std::string Told(const DatabaseError& failure) const {
        if (failure.GetKind() == DatabaseError::Kind::NotAFile) return Format("{0}.", failure.what());
        return Format("{0} could not be read ({1}).", ShownPath(_file), failure.what());
    }

    /// Reads once more after a failure that may pass, while the file may hold progress. The failure that stayed.
    template <class Reading>
    std::optional<DatabaseError> Read(const Reading& read,
                                      std::span<const std::chrono::milliseconds> pauses = RetryPauses) const {
        for (size_t attempt = 0;; ++attempt) {
            try {
                read();
                return std::nullopt;
            } catch (const DatabaseError& error) {
                const bool mayClear = error.GetKind() == DatabaseError::Kind::MayClear && MayHoldSettings(_file);
                if (!mayClear || attempt == pauses.size()) return error;
            }
            std::this_thread::sleep_for(pauses[attempt]);
        }
    }

    /// Moves the file that is no store aside, and carries the values that still read of it into a new one.
    void StartAfresh(std::string_view cause) {
        _values = SettingsDatabase::ReadWhatIsLeft(_file);
        const std::string file = ShownPath(_file);
        std::string failure;
        const std::filesystem::path aside = MoveAside(failure);
        if (!failure.empty()) {
            return StopSaving(
                Format("{0} cannot be read ({1}), and could not be moved aside ({2}).", file, cause, failure));
        }
        const std::string carried =
            _values.empty() ? "; nothing of it still reads"
                            : Format(" with the {0} values that still read: {1}", _values.size(), KeysOf(_values));
        Log::Error(Format("{0} cannot be read ({1}). It was moved to {2}; starting afresh{3}.", file, cause,
                          ShownPath(aside), carried));
        _unsaved = _values;
        Save();
    }

    /// Where the file went, and what failed if it did not. The file goes first and its log after it, and a log that
    /// cannot follow brings the file back: a store moved without its log has lost its last commits, and SQLite would
    /// replay a log left behind into the new store.
    std::filesystem::path MoveAside(std::string& failure) const {
        namespace fs = std::filesystem;
        const fs::path log = LogOf(_file);
        fs::path aside = _file.string() + ".broken";
        for (int n = 2; IsTaken(aside) || IsTaken(LogOf(aside)); ++n)
            aside = Format("{0}.broken{1}", _file.string(), n);
        std::error_code error;
        if (!Rename(_file, aside, failure)) return aside;
        if (IsTaken(log) && !Rename(log, LogOf(aside), failure)) {
            fs::rename(aside, _file, error);
            return aside;
        }
        // The log's index is made afresh by whoever opens the log next.
        fs::remove(_file.string() + "-shm", error);
        return aside;
    }

    static bool IsTaken(const std::filesystem::path& place) {
        std::error_code error;
        return std::filesystem::symlink_status(place, error).type() != std::filesystem::file_type::not_found;
    }

    /// Whether the file went; the failure, with the file's name, where it did not.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& failure) {
        std::error_code error;
        std::filesystem::rename(from, to, error);
        if (error) failure = Format("{0}: {1}", ShownPath(from), error.message());
        return !error;
    }

    void StopSavingBecauseInUse() {
        StopSaving(Format("{0} is in use by another copy of the game.", ShownPath(_file.parent_path())));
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

std::string Store::FolderFault(const std::filesystem::path& folder) {
    if (folder.empty()) return "no folder is named";
    std::error_code error;
    std::filesystem::path file = std::filesystem::weakly_canonical(StoreIn(folder), error);
    if (error) file = std::filesystem::absolute(StoreIn(folder), error);
    const size_t length = file.string().size();
    if (length <= LongestStoreName) return {};
    return Format(
        "the path is too long for the store: its file would be named with {0} bytes, where at most {1} can "
        "be opened",
        length, LongestStoreName);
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
