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
/// thousand characters, no more than fifty lines of one message, and no object path longer than two hundred. What it
/// writes in a run is bounded, whatever the messages hold and however many objects they are about:
/// - A kind of message is its level and its text with quotations, paths (words that hold a slash) and numbers masked,
///   whatever its object. Of each kind a run shows five messages; the rest are counted, and one line says how many more
///   there were and from how many objects, when another message shows or the world ends.
/// - Each level writes a thousand lines a run, messages and counts together, and then says that it only counts. What
///   it holds back after that is told at the end: by kind for the kinds that had shown, and in one line for the rest.
/// So a run writes at most about a thousand lines of each level, and the log keeps at most a thousand kinds of each.
class Log {
public:
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);

    /// Logs an exception that escaped from game code, and counts it against the run. An empty or destroyed reference is
    /// named by the culprit's field that holds it; the first twenty a run that no field of the culprit holds are looked
    /// for in every live object, since each such search takes as long as the objects are many.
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
