#pragma once

#include <exception>
#include <string_view>

#include "engine/reflect/ref.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// One line of the log.
struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Text;
    /// The path of the object that the line is about; may be empty.
    std::string Context;
};

/// The game's log. It goes to the world's sink: standard error, unless a test listens.
class Log {
public:
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);

    /// Logs an exception that escaped from game code, and counts it against the run.
    static void Caught(const std::exception& error, const Object* culprit, std::string_view during);
};

/// Runs game code. An exception is logged with the culprit's class and path, and the game goes on.
template <class Action>
void Guarded(const Object* culprit, std::string_view during, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Caught(error, culprit, during);
    }
}

}  // namespace engine
