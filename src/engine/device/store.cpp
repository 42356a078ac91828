#include "engine/device/store.h"

#include <optional>

#include "engine/device/internal/settings_database.h"
#include "engine/reflect/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The values in memory, and those of them that the file lacks.
class StoreSystem : public System {
public:
    StoreSystem() {
        const std::filesystem::path folder = World::Current().Options().DataFolder;
        if (folder.empty()) return;
        _file = folder / "store.db";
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
        if (_unsaved.empty() || _file.empty()) return;
        try {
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

    void Load() {
        try {
            _values = _database.emplace(_file).ReadAll();
        } catch (const CorruptDatabaseError& error) {
            _database.reset();
            MoveAside(error.what());
        } catch (const Error& error) {
            _database.reset();
            Log::Error(Format("Could not open {0}: {1}", _file.string(), error.what()));
        }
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

    std::filesystem::path _file;
    std::optional<SettingsDatabase> _database;
    Settings _values;
    Settings _unsaved;
};

StoreSystem& TheStore() {
    return GetSystem<StoreSystem>();
}

const Value* FindOfKind(std::string_view key, Value::Kind kind) {
    const Value* value = TheStore().Find(key);
    return value && value->GetKind() == kind ? value : nullptr;
}

}  // namespace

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
