#include "declarations.h"

#include <fstream>
#include <regex>

namespace reference {
namespace {

constexpr std::string_view SourceFolder = "src/";

std::string_view Trimmed(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

/// Matches the line that opens the definition of the class, rather than one that declares it ahead.
std::regex DefinitionOf(std::string_view name) {
    return std::regex("^\\s*(class|struct)\\s+" + std::string(name) + "\\b(?!\\s*;)");
}

}  // namespace

std::string Declarations::SentenceOf(const engine::ClassInfo& described) {
    const std::vector<std::string>& lines = LinesOf(described.DeclaringFile());
    // A nested class, "Outer::Inner", is looked for after the definition of its outer class.
    auto definition = lines.begin();
    for (const std::string& name : engine::Split(described.Name(), ':')) {
        if (name.empty()) continue;
        const std::regex opening = DefinitionOf(name);
        definition = std::find_if(definition, lines.end(),
                                  [&](const std::string& line) { return std::regex_search(line, opening); });
    }
    if (definition == lines.end()) return {};
    std::vector<std::string> comment;
    for (auto line = definition; line != lines.begin();) {
        const std::string_view above = Trimmed(*--line);
        if (above.starts_with("template")) continue;
        if (!above.starts_with("///")) break;
        comment.emplace(comment.begin(), Trimmed(above.substr(3)));
    }
    return engine::Join(comment, " ");
}

std::string Declarations::IncludeOf(const engine::ClassInfo& described) {
    const std::string_view file = described.DeclaringFile();
    if (!file.starts_with(SourceFolder) || !file.ends_with(".h")) return {};
    return "#include \"" + std::string(file.substr(SourceFolder.size())) + "\"";
}

std::string Declarations::FolderOf(const engine::ClassInfo& described) {
    std::string_view file = described.DeclaringFile();
    if (file.starts_with(SourceFolder)) file.remove_prefix(SourceFolder.size());
    return std::string(file.substr(0, file.rfind('/')));
}

const std::vector<std::string>& Declarations::LinesOf(std::string_view file) {
    const auto known = _files.find(file);
    if (known != _files.end()) return known->second;
    std::vector<std::string>& lines = _files[std::string(file)];
    std::ifstream source(_tree / file);
    for (std::string line; std::getline(source, line);) lines.push_back(line);
    return lines;
}

}  // namespace reference
