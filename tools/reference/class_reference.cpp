// Writes docs/classes.md, the reference of what content files can name, from the descriptions beside the code. It
// links the player's libraries, so every described class has registered itself by the time main runs.
//
// usage: class_reference FILE          writes the reference to FILE
//        class_reference --check FILE  fails, saying how to write it again, unless FILE holds it already

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "engine/engine.h"
#include "engine/reflect/json.h"

namespace {

using engine::ClassInfo;
using engine::Member;
using engine::Operation;

constexpr std::string_view Introduction = R"(# Classes

Every class that a content file can name in `"class"`, and every struct that it writes inside one, with what files,
wired events and scripts reach: fields, properties, operations and events, in order of name. [Content
files](content.md) says how each kind of value is written; a `Quaternion` is written as Euler degrees. A section lists
what its class adds to its base, and an inherited field again where the class gives it another default. Defaults are
those of a new instance; a class that cannot be made alone shows those that all the classes based on it share, and a
struct shows none.

This file is generated: `cmake --build --preset release --target classes_reference` writes it again.
)";

/// A heading's anchor, as the pages that show the docs make it.
std::string AnchorOf(std::string_view heading) {
    std::string anchor;
    for (const char c : heading) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') {
            anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c == ' ') {
            anchor += '-';
        }
    }
    return anchor;
}

std::string LinkTo(const ClassInfo& described) {
    return "[`" + described.Name() + "`](#" + AnchorOf(described.Name()) + ")";
}

/// Code in a cell of a table.
std::string Cell(std::string_view text) {
    std::string cell = "`";
    for (const char c : text) cell += c == '|' ? std::string("\\|") : std::string(1, c);
    return cell + "`";
}

std::string Signature(const Member& member, const Operation& overload) {
    std::string signature = member.Name + "(";
    for (size_t i = 0; i < overload.Parameters.size(); ++i) {
        signature += (i ? ", " : "") + overload.Parameters[i]->Name();
    }
    signature += ")";
    if (overload.Result) signature += " → " + overload.Result->Name();
    return signature;
}

bool IsEvent(const Member& member) {
    return member.FieldType && member.FieldType->IsEvent;
}
bool IsField(const Member& member) {
    return member.FieldType && !member.FieldType->IsEvent;
}
/// Read, and perhaps written, through functions rather than a field.
bool IsProperty(const Member& member) {
    return !member.FieldType && member.ValueType();
}

/// The defaults of fields, read from a new instance of each class that can be made alone.
class Defaults {
public:
    /// The field's value in a new instance of the class. For a class that cannot be made alone, the value that
    /// every class based on it gives, if they agree. Empty when there is none to show.
    const std::string& Of(const ClassInfo& described, const Member& field) {
        const auto key = std::pair(&described, &field);
        const auto cached = _shown.find(key);
        if (cached != _shown.end()) return cached->second;
        return _shown[key] = described.IsAbstract() ? AgreedOf(described, field) : Read(described, field);
    }

    /// What the section of the class that declares the field shows.
    const std::string& Declared(const ClassInfo& described, const Member& field) {
        const ClassInfo* declaring = &described;
        while (declaring->Base() &&
               std::ranges::find(declaring->Base()->Members(), &field) != declaring->Base()->Members().end()) {
            declaring = declaring->Base();
        }
        return Of(*declaring, field);
    }

private:
    std::string Read(const ClassInfo& described, const Member& field) {
        if (field.IsStatic) return engine::ToJson(field.FieldType->Write(field.LocateField(nullptr)));
        std::unique_ptr<engine::Described>& instance = _instances[&described];
        if (!instance) instance = described.Create<engine::Described>();
        return engine::ToJson(field.FieldType->Write(field.LocateField(engine::SelfOf(*instance))));
    }

    std::string AgreedOf(const ClassInfo& described, const Member& field) {
        if (!described.Base()) return {};
        std::set<std::string> values;
        for (const ClassInfo* other : ClassInfo::All()) {
            if (other->IsA(described) && !other->IsAbstract()) values.insert(Of(*other, field));
        }
        return values.size() == 1 ? *values.begin() : std::string();
    }

    std::map<const ClassInfo*, std::unique_ptr<engine::Described>> _instances;
    std::map<std::pair<const ClassInfo*, const Member*>, std::string> _shown;
};

/// Writes a section for each class.
class Reference {
public:
    explicit Reference(std::ostream& out) : _out(out) {}

    void Write(const ClassInfo& described) {
        _out << "\n## `" << described.Name() << "`\n\n" << KindOf(described);
        const std::vector<const Member*> own = OwnMembers(described);
        WriteFields(described, own);
        WriteProperties(own);
        WriteOperations(own);
        WriteEvents(own);
    }

private:
    static std::string KindOf(const ClassInfo& described) {
        std::string kind = KindName(described);
        if (const ClassInfo* base = described.Base(); base && base->Base()) kind += ", based on " + LinkTo(*base);
        kind += ".";
        if (described.IsAbstract() && described.Base()) kind += " Files name one of the classes based on it.";
        // Nearly every class is a component; the others say what a field of their type may hold.
        std::vector<std::string> subclasses;
        for (const ClassInfo* other : ClassInfo::All()) {
            if (other->Base() == &described && &described != &engine::Component::StaticClass()) {
                subclasses.push_back(LinkTo(*other));
            }
        }
        if (!subclasses.empty()) kind += " Based on it: " + engine::Join(subclasses, ", ") + ".";
        return kind + "\n";
    }

    static std::string KindName(const ClassInfo& described) {
        if (!described.Base()) return "A struct";
        if (described.IsA(engine::Component::StaticClass())) return "A component";
        if (described.IsA(engine::Asset::StaticClass())) return "A data asset";
        if (described.IsA(engine::Record::StaticClass())) return "A record";
        return "A class";
    }

    static std::vector<const Member*> OwnMembers(const ClassInfo& described) {
        const ClassInfo* base = described.Base();
        const std::set<const Member*> inherited =
            base ? std::set(base->Members().begin(), base->Members().end()) : std::set<const Member*>();
        std::vector<const Member*> own;
        for (const Member* member : described.Members()) {
            if (!inherited.contains(member)) own.push_back(member);
        }
        return own;
    }

    void WriteFields(const ClassInfo& described, const std::vector<const Member*>& own) {
        std::vector<std::string> rows;
        for (const Member* member : described.Members()) {
            if (!IsField(*member)) continue;
            const bool isOwn = std::ranges::find(own, member) != own.end();
            const std::string& value = _defaults.Of(described, *member);
            if (!isOwn && (value.empty() || _defaults.Declared(described, *member) == value)) continue;
            const std::string name = Cell(member->Name) + (isOwn ? "" : ", inherited");
            const std::string type = member->FieldType->Name() + (member->IsStatic ? ", class-level" : "");
            rows.push_back("| " + name + " | " + type + " | " + (value.empty() ? "" : Cell(value)) + " |");
        }
        WriteTable("| field | type | default |", rows);
    }

    void WriteProperties(const std::vector<const Member*>& own) {
        std::vector<std::string> rows;
        for (const Member* member : own) {
            if (!IsProperty(*member)) continue;
            const std::string access = member->Setters.empty() ? "read" : "read and write";
            rows.push_back("| " + Cell(member->Name) + " | " + member->ValueType()->Name() + " | " + access + " |");
        }
        WriteTable("| property | type | access |", rows);
    }

    void WriteOperations(const std::vector<const Member*>& own) {
        std::vector<std::string> lines;
        for (const Member* member : own) {
            if (member->FieldType) continue;
            for (const Operation& overload : member->Operations) {
                if (IsProperty(*member) && overload.Parameters.empty() && overload.Result) continue;
                lines.push_back("- `" + Signature(*member, overload) + "`" +
                                (overload.IsStatic ? ", class-level" : ""));
            }
        }
        WriteList("Operations:", lines);
    }

    void WriteEvents(const std::vector<const Member*>& own) {
        std::vector<std::string> lines;
        for (const Member* member : own) {
            if (IsEvent(*member)) lines.push_back("- `" + member->Name + "`, an " + member->FieldType->Name());
        }
        WriteList("Events:", lines);
    }

    void WriteTable(std::string_view heading, const std::vector<std::string>& rows) {
        if (rows.empty()) return;
        _out << "\n" << heading << "\n|---|---|---|\n";
        for (const std::string& row : rows) _out << row << "\n";
    }

    void WriteList(std::string_view heading, const std::vector<std::string>& lines) {
        if (lines.empty()) return;
        _out << "\n" << heading << "\n\n";
        for (const std::string& line : lines) _out << line << "\n";
    }

    std::ostream& _out;
    Defaults _defaults;
};

std::string ReferenceText() {
    engine::World world({.LogSink = [](const engine::LogEntry&) {}});
    std::vector<const ClassInfo*> described = ClassInfo::All();
    const std::vector<const ClassInfo*> structs = ClassInfo::AllStructs();
    described.insert(described.end(), structs.begin(), structs.end());
    std::ranges::stable_sort(described, {}, &ClassInfo::Name);
    std::ostringstream text;
    text << Introduction;
    Reference reference(text);
    for (const ClassInfo* info : described) reference.Write(*info);
    return text.str();
}

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool isCheck = arguments.size() == 2 && arguments[0] == "--check";
    if (arguments.size() != 1 && !isCheck) {
        std::cerr << "usage: class_reference [--check] FILE\n";
        return 2;
    }
    const std::string& file = arguments.back();
    const std::string text = ReferenceText();
    if (isCheck) {
        if (ReadFile(file) == text) return 0;
        std::cerr << file << " is not what the descriptions give. Write it again with\n"
                  << "  cmake --build --preset release --target classes_reference\n"
                  << "or " << argv[0] << " " << file << "\n";
        return 1;
    }
    std::ofstream(file, std::ios::binary) << text;
    return 0;
}
