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
/// Whatever a message holds, the log writes no character that would act on the terminal, no line of text longer than a
/// thousand characters, and no object path longer than two hundred. Of one kind of message (its level, its text but for
/// quotations and numbers, and its object) a run shows five; the rest are counted, and the count is written when
/// another message shows or the world ends.
class Log {
public:
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);

    /// Logs an exception that escaped from game code, and counts it against the run.
    static void Caught(const std::exception& error, const Object* culprit, std::string_view during);

    /// Writes now how many messages of each kind have not been shown since their last count.
    static void WriteHeldBackCounts();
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
