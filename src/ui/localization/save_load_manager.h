#pragma once

#include <string>
#include <string_view>

namespace vantric {

/// Keeps the chosen language in the store.
class SaveLoadManager {
public:
    static constexpr std::string_view LANGUAGE_KEY = "language";

    /// Answers whether the store has the key; if not, `value` becomes empty.
    static bool Load(std::string_view key, std::string& value);
    /// The store commits it with its next save.
    static void Save(std::string_view key, std::string_view value);
};

}  // namespace vantric
