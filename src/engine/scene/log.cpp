#include "engine/scene/log.h"

#include <cstdio>

#include "engine/reflect/class_info.h"
#include "engine/reflect/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void WriteToStandardError(const LogEntry& entry) {
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    const std::string context = entry.Context.empty() ? "" : " [" + entry.Context + "]";
    std::fprintf(stderr, "%s%s%s\n", prefixes[static_cast<int>(entry.Level)], entry.Text.c_str(), context.c_str());
}

void Write(LogLevel level, std::string_view text, const Object* context) {
    const LogEntry entry{level, std::string(text), context ? context->Path() : ""};
    if (World::Exists() && World::Current().Options().LogSink) {
        World::Current().Options().LogSink(entry);
    } else {
        WriteToStandardError(entry);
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
