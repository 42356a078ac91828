#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/reflect/value.h"

namespace engine {

/// Settings that outlast a run: ints, floats and texts by key. They are read and written in memory; Save commits
/// them, and so do pausing and quitting. A key that holds another kind of value reads as the fallback. One copy of
/// the game at a time saves to a data folder; a run that could not read the stored values, or may not write them, saves
/// nothing and changes no file.
class Store {
public:
    /// Reads the store and claims its folder for the run now, rather than at the first use.
    static void Open();
    /// Why no store can be kept in the folder, whatever it holds: an empty name, or a path too long for the store's
    /// files. Empty when one can. A run on such a folder saves nothing.
    static std::string FolderFault(const std::filesystem::path& folder);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});
    /// Whatever the key holds; null when there is nothing.
    static Value Get(std::string_view key);
    static bool Has(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);

    /// Commits every change since the last save, or none. A failure is logged, and the next save tries again.
    static void Save();
};

}  // namespace engine
