/*
 * Reads and writes texts in the engine's store by key, and reports on loading whether the key was
 * there.
 */
#include "ui/localization/save_load_manager.h"

#include "core/util/stored_values.h"
#include "engine/device/store.h"
#include "engine/engine.h"

namespace vantric {

bool SaveLoadManager::Load(std::string_view key, std::string& value) {
    value = ReadStoredText(key);
    // Asked separately because the text alone cannot tell a missing key from one stored with an
    // empty value.
    if (!engine::Store::Has(key)) {
        engine::Log::Error(engine::Format("SaveLoadManager - no value for key {0}", engine::Quoted(key)));
        return false;
    }
    engine::Log::Warning(engine::Format("SaveLoadManager - loaded key-value pair [{0}]->[{1}]", key, value));
    return true;
}

void SaveLoadManager::Save(std::string_view key, std::string_view value) {
    engine::Store::SetText(key, value);
}

}  // namespace vantric
