#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/engine.h"

namespace fuzz {

/// A fresh world for each input: the project's content, behind a folder of the input's own files, and a store in
/// memory. Faulty input is expected to be logged, but a line of the log that would act on the terminal, or one too
/// long to read, ends the process as a finding.
class FuzzWorld {
public:
    FuzzWorld();
    ~FuzzWorld();

    /// Puts a file such as "fuzz/a.json" in front of the project's content, for "@fuzz/a".
    void WriteContent(std::string_view file, std::string_view bytes) const;

    /// Runs one frame.
    void Step();

private:
    std::optional<engine::World> _world;
};

/// The input as text.
inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
