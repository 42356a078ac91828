#include "engine/scene/log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "engine/reflect/class_info.h"
#include "engine/reflect/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Characters of one line of the log, and lines of one message, that the log shows before it cuts the rest.
constexpr size_t LongestLine = 1000;
constexpr size_t MostLines = 50;
/// Messages of one kind that a run shows; later ones are only counted.
constexpr int MostOfAKind = 5;

/// The text with every line shown safely (see `Shown`), and cut after so many lines.
std::string Cleaned(std::string_view text) {
    std::string cleaned;
    for (size_t lines = 0; lines < MostLines; ++lines) {
        const size_t end = text.find('\n');
        cleaned += Shown(text.substr(0, end), LongestLine);
        if (end == std::string_view::npos) return cleaned;
        cleaned += '\n';
        text.remove_prefix(end + 1);
    }
    return cleaned + Format("… ({0} more lines)", std::ranges::count(text, '\n') + 1);
}

/// The message with what varies between messages of one kind left out: quotations and numbers.
std::string ShapeOf(std::string_view text) {
    std::string shape;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') {
            // A quotation escapes its own quotation marks, so the next bare one closes it.
            ++at;
            while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
            shape += "\"…\"";
        } else if (std::isdigit(static_cast<unsigned char>(text[at]))) {
            while (at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]))) ++at;
            shape += '#';
        } else {
            shape += text[at];
        }
    }
    return shape;
}

void WriteToStandardError(const LogEntry& entry) {
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    const std::string context = entry.Context.empty() ? "" : " [" + entry.Context + "]";
    std::fprintf(stderr, "%s%s%s\n", prefixes[static_cast<int>(entry.Level)], entry.Text.c_str(), context.c_str());
}

/// Hands a line that is safe to show to the world's sink, or to standard error.
void Emit(const LogEntry& entry) {
    if (World::Exists() && World::Current().Options().LogSink) {
        World::Current().Options().LogSink(entry);
    } else {
        WriteToStandardError(entry);
    }
}

/// Counts a run's messages by kind, so that one cause cannot flood the log: of each kind (level, shape of the text and
/// source) it lets a few through and counts the rest. The count is written when another message shows, or when the
/// world ends.
class LogTally final : public System {
public:
    LogTally() = default;
    LogTally(const LogTally&) = delete;
    LogTally& operator=(const LogTally&) = delete;
    ~LogTally() override { WriteHeldBack(); }

    /// Whether the entry is to show. Before one shows, the count of those held back is written.
    bool Admit(const LogEntry& entry) {
        Kind& kind = _kinds[KeyOf(entry)];
        if (++kind.Count <= MostOfAKind) {
            WriteHeldBack();
            return true;
        }
        if (kind.HeldBack++ == 0) _holding.push_back({&kind, entry.Level, ShapeOf(entry.Text), entry.Context});
        return false;
    }

    void WriteHeldBack() {
        for (const Holding& holding : std::exchange(_holding, {})) {
            const int count = std::exchange(holding.Of->HeldBack, 0);
            const std::string text = Format(count == 1 ? "{0} more message like this was not shown: {1}"
                                                       : "{0} more messages like this were not shown: {1}",
                                            count, holding.Shape);
            // A summary is no error of its own: the errors that it counts have shown already.
            const LogLevel level = holding.Level == LogLevel::Info ? LogLevel::Info : LogLevel::Warning;
            Emit({level, Cleaned(text), holding.Context});
        }
    }

private:
    struct Kind {
        int Count = 0;
        /// Not shown since the last count was written.
        int HeldBack = 0;
    };

    /// A kind with messages held back, and how to name it.
    struct Holding {
        Kind* Of = nullptr;
        LogLevel Level = LogLevel::Info;
        std::string Shape;
        std::string Context;
    };

    static std::string KeyOf(const LogEntry& entry) {
        return Format("{0}\n{1}\n{2}", static_cast<int>(entry.Level), ShapeOf(entry.Text), ShapeOf(entry.Context));
    }

    // A node map, so that the holdings may point into it.
    std::map<std::string, Kind> _kinds;
    std::vector<Holding> _holding;
};

void Write(LogLevel level, std::string_view text, const Object* context) {
    const LogEntry entry{level, Cleaned(text), context ? Shown(context->Path(), LongestPath) : ""};
    if (!World::Exists() || GetSystem<LogTally>().Admit(entry)) Emit(entry);
}

}  // namespace

void Log::Info(std::string_view text, const Object* context) {
    Write(LogLevel::Info, text, context);
}
void Log::Warning(std::string_view text, const Object* context) {
    Write(LogLevel::Warning, text, context);
}
void Log::Error(std::string_view text, const Object* context) {
    Write(LogLevel::Error, text, context);
}

void Log::WriteHeldBackCounts() {
    if (World::Exists() && World::SystemIfMade<LogTally>) World::SystemIfMade<LogTally>->WriteHeldBack();
}

void Log::Caught(const std::exception& error, const Object* culprit, std::string_view during) {
    ++World::Current()._caughtErrorCount;
    const std::string owner = culprit ? culprit->GetClass().Name() + "." : "";
    std::string cause = error.what();
    if (const auto* missing = dynamic_cast<const MissingReferenceError*>(&error)) {
        const std::string field = NameFieldOfReference(missing->Where(), culprit);
        if (!field.empty()) cause += " in " + field;
    }
    Error(Format("{0}{1} failed: {2}", owner, during, cause), culprit);
}

}  // namespace engine
