#include "start_checks.h"

#include "engine/reflect/json.h"
#include "engine/scene/scenes.h"

namespace reference {
namespace {

using engine::ClassInfo;

/// The field of `described` that a logged error names as "in Class.Field", with any "[2]" or " of /path" after it.
std::string FieldNamedIn(const std::string& line, const ClassInfo& described) {
    const std::string marker = " in " + described.Name() + ".";
    const size_t start = line.find(marker);
    if (start == std::string::npos) return {};
    const size_t name = start + marker.size();
    const size_t end = line.find_first_of("[. ", name);
    return line.substr(name, end == std::string::npos ? std::string::npos : end - name);
}

}  // namespace

StartChecks::StartChecks(const std::string& contentFolder) {
    for (const ClassInfo* described : ClassInfo::All()) {
        if (described->IsAbstract() || !described->IsA(engine::Component::StaticClass())) continue;
        _needed[described] = Start(*described, contentFolder);
    }
}

const std::set<std::string>& StartChecks::NeededBy(const ClassInfo& described) const {
    static const std::set<std::string> none;
    const auto found = _needed.find(&described);
    return found == _needed.end() ? none : found->second;
}

std::set<std::string> StartChecks::Start(const ClassInfo& described, const std::string& contentFolder) {
    std::vector<std::string> errors;
    // What the world's end logs is no part of the start.
    bool isStarting = true;
    const auto keepErrors = [&](const engine::LogEntry& entry) {
        if (isStarting && entry.Level == engine::LogLevel::Error) errors.push_back(entry.Text);
    };
    {
        engine::World world({.ContentFolders = {contentFolder}, .LogSink = keepErrors});
        const engine::Value holder = engine::Value::Record{
            {"name", described.Name()},
            {"components", engine::Value::List{engine::Value::Record{{"class", described.Name()}}}}};
        try {
            engine::Scenes::AddFromText(
                engine::ToJson(engine::Value::Record{{"objects", engine::Value::List{holder}}}));
            world.Step(1.0 / 60);
        } catch (const std::exception&) {
            // A class that cannot start alone for other reasons needs nothing that this could tell.
        }
        isStarting = false;
    }
    std::set<std::string> needed;
    for (const std::string& line : errors) {
        const std::string field = FieldNamedIn(line, described);
        const engine::Member* member = field.empty() ? nullptr : described.FindMember(field);
        if (member && member->HoldsReference) needed.insert(field);
    }
    return needed;
}

}  // namespace reference
