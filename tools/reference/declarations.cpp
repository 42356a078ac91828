#include "declarations.h"

#include <fstream>
#include <regex>
#include <set>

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

using Lines = std::vector<std::string>;

/// The line that opens the definition of the class, or the end. A nested class, "Outer::Inner", is looked for after
/// the definition of its outer class.
Lines::const_iterator DefinitionIn(const Lines& lines, std::string_view className) {
    auto definition = lines.begin();
    for (const std::string& name : engine::Split(className, ':')) {
        if (name.empty()) continue;
        const std::regex opening = DefinitionOf(name);
        definition = std::find_if(definition, lines.end(),
                                  [&](const std::string& line) { return std::regex_search(line, opening); });
    }
    return definition;
}

/// Where the line's comment starts, outside quotes, or npos. Each character of code before it goes to `code`, but for
/// those in quotes.
template <class Visit>
size_t CommentStart(std::string_view line, Visit&& code) {
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote == 0 && line.substr(i).starts_with("//")) return i;
        if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
        } else if (quote == 0) {
            code(c);
        } else if (c == '\\') {
            ++i;
        } else if (c == quote) {
            quote = 0;
        }
    }
    return std::string_view::npos;
}

/// The line's comment, from its slashes on; empty when it has none.
std::string_view CommentIn(std::string_view line) {
    const size_t start = CommentStart(line, [](char) {});
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

/// The words of a `//`, `///` or `///<` comment.
std::string_view WordsOf(std::string_view comment) {
    const size_t start = comment.find_first_not_of("/<");
    return Trimmed(start == std::string_view::npos ? std::string_view() : comment.substr(start));
}

/// How much deeper in braces the line's code ends than it starts. Braces in quotes and comments are text.
int DepthChange(std::string_view line) {
    int change = 0;
    CommentStart(line, [&](char c) { change += (c == '{') - (c == '}'); });
    return change;
}

/// The lines that stand directly in the class's body, outside the bodies of its functions and nested classes.
std::vector<Lines::const_iterator> BodyLines(const Lines& lines, Lines::const_iterator definition) {
    std::vector<Lines::const_iterator> body;
    int depth = 0;
    bool isOpen = false;
    for (auto line = definition; line != lines.end(); ++line) {
        if (isOpen && depth == 1) body.push_back(line);
        const int change = DepthChange(*line);
        isOpen = isOpen || change > 0;
        depth += change;
        if (isOpen && depth <= 0) break;
    }
    return body;
}

constexpr std::string_view FieldOpeners = "=;{[";
constexpr std::string_view FunctionOpener = "(";

/// Where a declaration of the name after its type goes on past the character that follows the name, one of `openers`:
/// past its value's opening or its end for a field, past the parenthesis for a function. npos when the line's code
/// declares no such name.
size_t DeclarationIn(std::string_view line, std::string_view name, std::string_view openers) {
    constexpr std::string_view TypeCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_:<>,*& \t";
    const std::string_view code = line.substr(0, CommentStart(line, [](char) {}));
    for (size_t at = code.find(name); at != std::string_view::npos; at = code.find(name, at + 1)) {
        const std::string_view type = code.substr(0, at);
        const size_t next = code.find_first_not_of(" \t", at + name.size());
        const bool hasType = type.find_first_not_of(" \t") != std::string_view::npos;
        const bool isTypeOnly = type.find_first_not_of(TypeCharacters) == std::string_view::npos;
        const bool endsType = !type.empty() && std::string_view(" \t*&>").find(type.back()) != std::string_view::npos;
        const bool isOpened = next != std::string_view::npos && openers.find(code[next]) != std::string_view::npos;
        if (hasType && isTypeOnly && endsType && isOpened) return next + 1;
    }
    return std::string_view::npos;
}

/// How many arguments a function takes: those of the parameters without defaults, up to all of them.
struct Arity {
    size_t Least = 0;
    size_t Most = 0;

    bool Takes(size_t arguments) const { return Least <= arguments && arguments <= Most; }
};

/// Counts the parameters from `start`, just after the opening parenthesis on the line, to the parenthesis that closes
/// them, over as many lines as they take.
class ParameterCounter {
public:
    Arity CountFrom(const Lines& lines, Lines::const_iterator line, size_t start) {
        for (; line != lines.end() && _isOpen; ++line, start = 0) {
            CommentStart(std::string_view(*line).substr(start), [this](char c) { Take(c); });
        }
        return _arity;
    }

private:
    void Take(char c) {
        if (!_isOpen) return;
        if (_depth == 0 && (c == ',' || c == ')')) {
            EndParameter();
            _isOpen = c == ',';
            return;
        }
        if (c == '(' || c == '<' || c == '{' || c == '[') ++_depth;
        if (c == ')' || c == '>' || c == '}' || c == ']') --_depth;
        if (_depth == 0 && c == '=') _hasDefault = true;
        if (!std::isspace(static_cast<unsigned char>(c))) _hasParameter = true;
    }

    void EndParameter() {
        if (!_hasParameter) return;
        ++_arity.Most;
        if (!_hasDefault) ++_arity.Least;
        _hasParameter = _hasDefault = false;
    }

    Arity _arity;
    int _depth = 0;
    bool _isOpen = true;
    bool _hasParameter = false;
    bool _hasDefault = false;
};

/// Whether the line's code, before its comment, ends a declaration: a comment after a line that goes on is about a
/// parameter.
bool EndsDeclaration(std::string_view line, std::string_view comment) {
    const std::string_view code = line.substr(0, line.size() - comment.size());
    const size_t last = code.find_last_not_of(" \t");
    return !comment.empty() && last != std::string_view::npos &&
           std::string_view(";{}").find(code[last]) != std::string_view::npos;
}

/// The comment above the line and the one after it on the line, in one line.
std::string CommentAt(const Lines& lines, Lines::const_iterator declaration) {
    std::vector<std::string> words;
    for (auto line = declaration; line != lines.begin();) {
        const std::string_view above = Trimmed(*--line);
        if (!above.starts_with("//")) break;
        words.emplace(words.begin(), WordsOf(above));
    }
    if (const std::string_view trailing = CommentIn(*declaration); EndsDeclaration(*declaration, trailing)) {
        words.emplace_back(WordsOf(trailing));
    }
    std::erase(words, std::string());
    return engine::Join(words, " ");
}

}  // namespace

std::string Declarations::SentenceOf(const engine::ClassInfo& described) {
    const Lines& lines = LinesOf(described.DeclaringFile());
    const auto definition = DefinitionIn(lines, described.Name());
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

std::string Declarations::CommentOf(const engine::ClassInfo& declaring, std::string_view member,
                                    std::optional<size_t> arguments) {
    return CommentOf(declaring.DeclaringFile(), declaring.Name(), member, arguments);
}

std::string Declarations::CommentOf(std::string_view file, std::string_view className, std::string_view member,
                                    std::optional<size_t> arguments) {
    const Lines& lines = LinesOf(file);
    const std::vector<Lines::const_iterator>& body = BodyOf(file, className);
    if (!arguments) {
        for (const auto line : body) {
            if (DeclarationIn(*line, member, FieldOpeners) != std::string_view::npos) return CommentAt(lines, line);
        }
    }
    std::set<std::string> comments;
    for (const auto line : body) {
        const size_t parameters = DeclarationIn(*line, member, FunctionOpener);
        if (parameters == std::string_view::npos) continue;
        if (!arguments) return CommentAt(lines, line);
        if (ParameterCounter().CountFrom(lines, line, parameters).Takes(*arguments)) {
            comments.insert(CommentAt(lines, line));
        }
    }
    return comments.size() == 1 ? *comments.begin() : std::string();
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

const std::vector<std::vector<std::string>::const_iterator>& Declarations::BodyOf(std::string_view file,
                                                                                  std::string_view className) {
    const std::string key = std::string(file) + ":" + std::string(className);
    const auto known = _bodies.find(key);
    if (known != _bodies.end()) return known->second;
    const Lines& lines = LinesOf(file);
    const auto definition = DefinitionIn(lines, className);
    return _bodies[key] =
               definition == lines.end() ? std::vector<Lines::const_iterator>() : BodyLines(lines, definition);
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
