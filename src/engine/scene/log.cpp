#include "engine/scene/log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <unordered_set>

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
/// Lines that each level writes in a run, messages and counts together; later messages are only counted.
constexpr int MostLinesOfALevel = 1000;
/// Objects that the counts of a run remember at once, to say how many objects they cover.
constexpr size_t MostObjectsRemembered = 100'000;
/// Searches of every live object for the field that holds a failing reference, that a run makes. Each takes as long as
/// the objects are many; later, only the culprit's own fields are named.
constexpr int MostSearchesOfEveryObject = 20;

/// Lines of a text that is not empty; a break at its end ends its last line.
size_t LinesIn(std::string_view text) {
    return std::ranges::count(text, '\n') + (text.ends_with('\n') ? 0 : 1);
}

std::string Plural(size_t count, std::string_view one, std::string_view many) {
    return Format("{0} {1}", count, count == 1 ? one : many);
}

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
    if (text.empty()) return cleaned;
    return cleaned + "… (" + Plural(LinesIn(text), "more line", "more lines") + ")";
}

bool IsSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n';
}

/// The path that starts at `at`, or nothing: a word that holds a slash.
std::string_view PathAt(std::string_view text, size_t at) {
    if (at > 0 && !IsSpace(text[at - 1])) return {};
    const std::string_view word =
        text.substr(at, std::find_if(text.begin() + at, text.end(), IsSpace) - text.begin() - at);
    return word.find('/') == std::string_view::npos ? std::string_view() : word;
}

/// The message with what varies between messages of one kind left out: quotations, paths and numbers.
std::string ShapeOf(std::string_view text) {
    std::string shape;
    for (size_t at = 0; at < text.size(); ++at) {
        if (const std::string_view path = PathAt(text, at); !path.empty()) {
            at += path.size() - 1;
            shape += "…/…";
        } else if (text[at] == '"') {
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

/// A count is no error of its own: the errors that it counts have shown already, or are told of by the count.
LogLevel LevelOfCounts(LogLevel level) {
    return level == LogLevel::Info ? LogLevel::Info : LogLevel::Warning;
}

std::string_view NameOfMany(LogLevel level) {
    constexpr std::string_view names[] = {"messages", "warnings", "errors"};
    return names[static_cast<int>(level)];
}

/// Counts a run's messages by kind, so that no input can flood the log: of each kind (level and shape of the text) it
/// lets a few through and counts the rest, and of each level it writes so many lines and then only counts.
class LogTally final : public System {
public:
    LogTally() = default;
    LogTally(const LogTally&) = delete;
    LogTally& operator=(const LogTally&) = delete;
    ~LogTally() override { WriteCounts(Moment::End); }

    /// Shows the entry, or holds it back to be counted.
    void Take(const LogEntry& entry, const Object* context) {
        const auto level = static_cast<size_t>(entry.Level);
        KindOfShape* kind = FindKind({entry.Level, ShapeOf(entry.Text)});
        if (kind && ++kind->second.Count <= MostOfAKind && _linesLeft[level] > 0) {
            WriteCounts(Moment::BeforeAMessage);
            Emit(entry);
            Spend(entry.Level, entry.Text);
        } else if (kind) {
            if (Hold(kind->second.Held, entry, context)) _waiting.push_back({&kind->second.Held, &kind->first});
        } else {
            Hold(_heldOfOtherKinds[level], entry, context);
        }
    }

    /// Whether another search of every live object may be made this run.
    bool MaySearchEveryObject() { return _searchesOfEveryObject++ < MostSearchesOfEveryObject; }

    enum class Moment {
        /// The kinds of a level that has lines left are counted; the others wait for the end.
        BeforeAMessage,
        /// A level with no lines left writes one count of all that it held back.
        End,
    };

    void WriteCounts(Moment moment) {
        std::vector<Waiting> waiting;
        for (const Waiting& kind : std::exchange(_waiting, {})) {
            const auto level = static_cast<size_t>(kind.Of->first);
            if (_linesLeft[level] > 0) {
                WriteCount(kind.Of->first, *kind.Held, " like this", kind.Of->second);
            } else if (moment == Moment::End) {
                Fold(*kind.Held, _heldOfOtherKinds[level]);
            } else {
                waiting.push_back(kind);
            }
        }
        _waiting = std::move(waiting);
        if (moment == Moment::BeforeAMessage) return;
        for (size_t level = 0; level < _heldOfOtherKinds.size(); ++level) {
            if (_heldOfOtherKinds[level].Count == 0) continue;
            const auto logLevel = static_cast<LogLevel>(level);
            const std::string why = Format("the log writes {0} lines of {1} a run, and counts the rest",
                                           MostLinesOfALevel, NameOfMany(logLevel));
            WriteCount(logLevel, _heldOfOtherKinds[level], "", why);
        }
    }

private:
    using Shape = std::pair<LogLevel, std::string>;

    /// Messages held back since their last count, and the objects that they were about.
    struct HeldBack {
        int Count = 0;
        /// The object's path when all were about the same one.
        std::string Context;
        bool IsAboutOne = true;
        std::unordered_set<uint64_t> Objects;
        bool HasMoreObjects = false;
    };

    struct Kind {
        int Count = 0;
        HeldBack Held;
    };

    using KindOfShape = std::pair<const Shape, Kind>;

    /// A kind with messages held back, and how to name it.
    struct Waiting {
        HeldBack* Held = nullptr;
        const Shape* Of = nullptr;
    };

    /// The kind of that shape; a new kind only while its level has lines left, so that the kinds stay few.
    KindOfShape* FindKind(Shape shape) {
        const auto found = _kinds.find(shape);
        if (found != _kinds.end()) return &*found;
        if (_linesLeft[static_cast<size_t>(shape.first)] <= 0) return nullptr;
        return &*_kinds.emplace(std::move(shape), Kind()).first;
    }

    /// Counts the entry in `held`, and answers whether it is the first since the last count.
    bool Hold(HeldBack& held, const LogEntry& entry, const Object* context) {
        const bool isFirst = held.Count++ == 0;
        if (isFirst) {
            held.Context = entry.Context;
        } else if (held.Context != entry.Context) {
            held.IsAboutOne = false;
        }
        if (context) Remember(held, context->GetHandle());
        return isFirst;
    }

    void Remember(HeldBack& held, Handle handle) {
        const uint64_t object = uint64_t{handle.Index} << 32 | handle.Generation;
        if (held.Objects.contains(object)) return;
        if (_objectsRemembered >= MostObjectsRemembered) {
            held.HasMoreObjects = true;
            return;
        }
        held.Objects.insert(object);
        ++_objectsRemembered;
    }

    /// Adds what one kind held back to the count of its level's other kinds.
    void Fold(HeldBack& from, HeldBack& into) {
        if (into.Count == 0) into.Context = from.Context;
        into.IsAboutOne = into.IsAboutOne && from.IsAboutOne && into.Context == from.Context;
        into.Count += std::exchange(from.Count, 0);
        into.HasMoreObjects = into.HasMoreObjects || std::exchange(from.HasMoreObjects, false);
        for (const uint64_t object : from.Objects) _objectsRemembered -= into.Objects.insert(object).second ? 0 : 1;
        from.Objects.clear();
    }

    /// Writes how many messages were held back, `which` ones, from how many objects, and starts their count afresh.
    void WriteCount(LogLevel level, HeldBack& held, std::string_view which, std::string_view what) {
        const size_t objects = held.Objects.size();
        const std::string over = objects == 0 ? ""
                                              : Format(", from {0}{1}", Plural(objects, "object", "objects"),
                                                       held.HasMoreObjects ? " or more" : "");
        const std::string text =
            Format("{0}{1} {2} not shown{3}: {4}", Plural(held.Count, "more message", "more messages"), which,
                   held.Count == 1 ? "was" : "were", over, what);
        const std::string context = held.IsAboutOne ? held.Context : "";
        _objectsRemembered -= objects;
        held = HeldBack();
        const LogLevel shownLevel = LevelOfCounts(level);
        Emit({shownLevel, Cleaned(text), context});
        Spend(level, text);
    }

    /// Takes the lines written from the level's, and says so once they are gone.
    void Spend(LogLevel level, std::string_view text) {
        int& left = _linesLeft[static_cast<size_t>(level)];
        const bool hadLines = left > 0;
        left -= static_cast<int>(std::ranges::count(text, '\n') + 1);
        if (!hadLines || left > 0) return;
        Emit({LevelOfCounts(level),
              Format("The log has written {0} lines of {1} this run: it only counts the rest, and writes the counts at "
                     "the end",
                     MostLinesOfALevel, NameOfMany(level)),
              ""});
    }

    // A node map, so that the waiting kinds may point into it.
    std::map<Shape, Kind> _kinds;
    std::vector<Waiting> _waiting;
    std::array<int, 3> _linesLeft = {MostLinesOfALevel, MostLinesOfALevel, MostLinesOfALevel};
    /// Of each level, what was held back after its lines were gone: of kinds that had not shown, and at the end also
    /// of those that had.
    std::array<HeldBack, 3> _heldOfOtherKinds;
    size_t _objectsRemembered = 0;
    int _searchesOfEveryObject = 0;
};

void Write(LogLevel level, std::string_view text, const Object* context) {
    const LogEntry entry{level, Cleaned(text), context ? Shown(context->Path(), LongestPath) : ""};
    if (World::Exists()) {
        GetSystem<LogTally>().Take(entry, context);
    } else {
        Emit(entry);
    }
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
    if (World::Exists() && World::SystemIfMade<LogTally>)
        World::SystemIfMade<LogTally>->WriteCounts(LogTally::Moment::End);
}

void Log::Caught(const std::exception& error, const Object* culprit, std::string_view during) {
    ++World::Current()._caughtErrorCount;
    const std::string owner = culprit ? culprit->GetClass().Name() + "." : "";
    std::string cause = error.what();
    if (const auto* missing = dynamic_cast<const MissingReferenceError*>(&error)) {
        std::string field = NameFieldOfReference(missing->Where(), culprit, false);
        if (field.empty() && GetSystem<LogTally>().MaySearchEveryObject()) {
            field = NameFieldOfReference(missing->Where(), culprit);
        }
        if (!field.empty()) cause += " in " + field;
    }
    Error(Format("{0}{1} failed: {2}", owner, during, cause), culprit);
}

}  // namespace engine
