// Writes docs/classes.md, the reference of what content files can name, from the descriptions beside the code. It
// links the player's libraries, so every described class has registered itself by the time main runs.
//
// usage: class_reference FILE          writes the reference to FILE
//        class_reference --check FILE  fails, saying how to write it again, unless FILE holds it already
// Either fails, naming each, when a default that the reference shows does not read back as it was.

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "declarations.h"
#include "defaults.h"
#include "engine/engine.h"
#include "engine/reflect/json.h"
#include "start_checks.h"

namespace {

using engine::ClassInfo;
using engine::Member;
using engine::Operation;

/// The root of the tree: descriptions name their headers from it, and the content lies below it.
constexpr const char* ProjectFolder = PROJECT_FOLDER;

// MakePage puts this text at the head of the page unchanged. It describes rules that the code
// below carries out, such as when an inherited field is listed again (WriteFields) and what the
// marks beside a default mean (DefaultCell), so a change there needs one here. The check compares
// the whole page, so even a reworded sentence makes the written file out of date.
constexpr std::string_view Introduction = R"(# Classes

Every class that a content file can name in `"class"`, and every struct that it writes inside one, with what files,
wired events and scripts reach: fields, properties, operations and events, in order of name. [Content
files](content.md) says how each kind of value is written; a `Quaternion` is written as Euler degrees. A section says
what its class is for and which header declares it, and lists what the class adds to its base, and an inherited field
again where the class gives it another default or needs it set. Beside a member stands what its header says of it.

Defaults are those of a new instance as a file that leaves the field out makes it: a component alone on an object, a
data asset or record alone, a struct from an empty record. A class that cannot be made alone shows those that all the
classes based on it share. A reference shown as `"."` is filled with the object's own when a file leaves it out (or,
where it says so, with one of the object's descendants), and stays empty when there is none. A reference marked **must
be set** is one that the class used while it was empty when it started alone with its defaults: a file must give it,
or, for one shown as `"."`, the object must have one.

This file is generated: `cmake --build --preset release --target classes_reference` writes it again.
)";

/// A heading's anchor, as the pages that show the docs make it.
std::string AnchorOf(std::string_view heading) {
    // Characters outside the two branches are dropped, so "Foo Bar<T>" gives "foo-bart". The casts
    // are needed because std::isalnum and std::tolower are undefined for a negative char, which a
    // byte of UTF-8 may be.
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

// Write puts the name in backticks in its heading. AnchorOf would drop those, so the anchor made
// from the bare name still fits; a heading with more words in it would break these links.
std::string LinkTo(const ClassInfo& described) {
    return "[`" + described.Name() + "`](#" + AnchorOf(described.Name()) + ")";
}

/// Text in a cell of a table.
std::string Escaped(std::string_view text) {
    // A bare bar ends a table cell even inside code, so a|b becomes a\|b.
    std::string cell;
    for (const char c : text) cell += c == '|' ? std::string("\\|") : std::string(1, c);
    return cell;
}

/// Code in a cell of a table.
std::string Cell(std::string_view text) {
    return "`" + Escaped(text) + "`";
}

/// What follows an item of a list: the member's comment, if it has one.
std::string Said(const std::string& comment) {
    return comment.empty() ? "" : ": " + comment;
}

// An overload that takes A and B and returns C reads "Name(A, B) → C"; one with no result gets no
// arrow.
std::string Signature(const Member& member, const Operation& overload) {
    std::string signature = member.Name + "(";
    for (size_t i = 0; i < overload.Parameters.size(); ++i) {
        signature += (i ? ", " : "") + overload.Parameters[i]->Name();
    }
    signature += ")";
    if (overload.Result) signature += " → " + overload.Result->Name();
    return signature;
}

// An event is a field whose type says so. IsEvent, IsField and IsProperty never hold together, so
// no member gets a row in both the field and the property table.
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

/// Writes a section for each class.
class Reference {
public:
    Reference(std::ostream& out, reference::Defaults& defaults, const reference::StartChecks& starts,
              reference::Declarations& declarations)
        : _out(out), _defaults(defaults), _starts(starts), _declarations(declarations) {}

    /// The classes under the folder of the header that declares them.
    void WriteIndex(const std::vector<const ClassInfo*>& described) {
        // The map sorts the folders by name. Within a folder the links keep the order of the
        // vector passed in, which Described has sorted.
        std::map<std::string, std::vector<std::string>> byFolder;
        for (const ClassInfo* info : described) {
            byFolder[reference::Declarations::FolderOf(*info)].push_back(LinkTo(*info));
        }
        _out << "\n## Index\n\nBy the folder of the header, below `src/`.\n\n";
        for (const auto& [folder, links] : byFolder)
            _out << "- `" << folder << "`: " << engine::Join(links, ", ") << "\n";
    }

    // WriteFields looks at inherited members too, since a derived class may give a field another
    // default. The other parts list a member only in the class that adds it.
    void Write(const ClassInfo& described) {
        _out << "\n## `" << described.Name() << "`\n\n" << KindOf(described);
        WriteDeclaration(described);
        const std::vector<const Member*> own = OwnMembers(described);
        WriteFields(described, own);
        WriteProperties(described, own);
        WriteOperations(described, own);
        WriteEvents(described, own);
    }

private:
    static std::string KindOf(const ClassInfo& described) {
        std::string kind = KindName(described);
        // A base that has no base itself is left out: in a chain Root, A, B, the section of B says
        // "based on A", while that of A names no base.
        if (const ClassInfo* base = described.Base(); base && base->Base()) kind += ", based on " + LinkTo(*base);
        kind += ".";
        if (described.IsAbstract() && described.Base()) kind += " Files name one of the classes based on it.";
        // Nearly every class is a component; the others say what a field of their type may hold.
        std::vector<std::string> subclasses;
        // Only direct subclasses are listed; deeper ones appear in the section of their own base.
        for (const ClassInfo* other : ClassInfo::All()) {
            if (other->Base() == &described && &described != &engine::Component::StaticClass()) {
                subclasses.push_back(LinkTo(*other));
            }
        }
        if (!subclasses.empty()) kind += " Based on it: " + engine::Join(subclasses, ", ") + ".";
        return kind + "\n";
    }

    void WriteDeclaration(const ClassInfo& described) {
        const std::string sentence = _declarations.SentenceOf(described);
        if (!sentence.empty()) _out << "\n" << sentence << "\n";
        const std::string include = reference::Declarations::IncludeOf(described);
        // With no include to show, the declaring file is named instead.
        if (include.empty()) {
            _out << "\nDeclared in `" << described.DeclaringFile() << "`, for that file's own use.\n";
        } else {
            _out << "\n`" << include << "`\n";
        }
    }

    static std::string KindName(const ClassInfo& described) {
        // Having no base is the mark of a struct. Without this test a struct would fall through to
        // "A class".
        if (!described.Base()) return "A struct";
        if (described.IsA(engine::Component::StaticClass())) return "A component";
        if (described.IsA(engine::Asset::StaticClass())) return "A data asset";
        if (described.IsA(engine::Record::StaticClass())) return "A record";
        return "A class";
    }

    static std::vector<const Member*> OwnMembers(const ClassInfo& described) {
        const ClassInfo* base = described.Base();
        // A class's Members() include the inherited ones as the same Member objects, so pointers
        // tell them apart. A member described anew under an inherited name is another object and
        // counts as the class's own. Without a base, all members are its own.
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
            const std::string value = DefaultCell(described, *member);
            // An inherited field gets a row only if its cell is not empty and differs from the
            // declaring class's. The whole cell is compared, so a new "must be set" is enough. The
            // declaring class is the measure, not the direct base: with 1 in A, 2 in B and 2 in C
            // below B, both B and C list the field.
            if (!isOwn && (value.empty() || DefaultCell(DeclaringClass(described, *member), *member) == value))
                continue;
            const std::string name = Cell(member->Name) + (isOwn ? "" : ", inherited");
            const std::string type = member->FieldType->Name() + (member->IsStatic ? ", class-level" : "");
            // The comment is looked up at the class that declares the field, which for an own
            // field is the described class itself.
            const std::string about = Escaped(CommentOf(DeclaringClass(described, *member), *member));
            rows.push_back("| " + name + " | " + type + " | " + value + " | " + about + " |");
        }
        WriteTable("| field | type | default | about |", rows);
    }

    /// The default, how the loader fills it, and whether the class needs it set to start.
    std::string DefaultCell(const ClassInfo& described, const Member& field) {
        // The value and the need to be set are looked up for the described class, so they may
        // differ from those of its base. How the loader fills the field comes from the member, so
        // it is the same for every class that inherits it.
        const std::string& value = _defaults.Of(described, field);
        std::string cell = value.empty() ? "" : Cell(value);
        if (field.Default == engine::DefaultTarget::OwnObject) cell += ", the object's own";
        if (field.Default == engine::DefaultTarget::OwnObjectOrChild) cell += ", the object's own or a descendant's";
        if (_starts.NeededBy(described).contains(field.Name)) cell += ", **must be set**";
        return cell;
    }

    static const ClassInfo& DeclaringClass(const ClassInfo& described, const Member& field) {
        // Climbs while the base still lists this very member. If C derives from B, B from A, and A
        // declares the field, the climb from C ends at A. The field must be a member of the class
        // passed in; otherwise that class itself comes back.
        const ClassInfo* declaring = &described;
        while (declaring->Base() &&
               std::ranges::find(declaring->Base()->Members(), &field) != declaring->Base()->Members().end()) {
            declaring = declaring->Base();
        }
        return *declaring;
    }

    void WriteProperties(const ClassInfo& described, const std::vector<const Member*>& own) {
        std::vector<std::string> rows;
        for (const Member* member : own) {
            if (!IsProperty(*member)) continue;
            const std::string access = member->Setters.empty() ? "read" : "read and write";
            const std::string about = Escaped(CommentOf(described, *member));
            rows.push_back("| " + Cell(member->Name) + " | " + member->ValueType()->Name() + " | " + access + " | " +
                           about + " |");
        }
        WriteTable("| property | type | access | about |", rows);
    }

    void WriteOperations(const ClassInfo& described, const std::vector<const Member*>& own) {
        std::vector<std::string> lines;
        for (const Member* member : own) {
            if (member->FieldType) continue;
            for (const Operation& overload : member->Operations) {
                // A getter, with a result and no parameters, already has its row in the property
                // table. A property's other overloads are still listed here.
                if (IsProperty(*member) && overload.Parameters.empty() && overload.Result) continue;
                // The number of parameters goes into the comment's look-up, so two overloads of
                // one name with the same count ask for the same comment.
                lines.push_back("- `" + Signature(*member, overload) + "`" +
                                (overload.IsStatic ? ", class-level" : "") +
                                Said(_declarations.CommentOf(described, member->Name, overload.Parameters.size())));
            }
        }
        WriteList("Operations:", lines);
    }

    void WriteEvents(const ClassInfo& described, const std::vector<const Member*>& own) {
        std::vector<std::string> lines;
        for (const Member* member : own) {
            if (!IsEvent(*member)) continue;
            lines.push_back("- `" + member->Name + "`, an " + member->FieldType->Name() +
                            Said(CommentOf(described, *member)));
        }
        WriteList("Events:", lines);
    }

    std::string CommentOf(const ClassInfo& declaring, const Member& member) {
        return _declarations.CommentOf(declaring, member.Name);
    }

    void WriteTable(std::string_view heading, const std::vector<std::string>& rows) {
        if (rows.empty()) return;
        // The separator row has four columns, so each heading and row passed in must have four as
        // well. With no rows nothing is written, not even the heading.
        _out << "\n" << heading << "\n|---|---|---|---|\n";
        for (const std::string& row : rows) _out << row << "\n";
    }

    void WriteList(std::string_view heading, const std::vector<std::string>& lines) {
        if (lines.empty()) return;
        _out << "\n" << heading << "\n\n";
        for (const std::string& line : lines) _out << line << "\n";
    }

    // None of these is owned. MakePage creates all four before the Reference, so they outlive it.
    std::ostream& _out;
    reference::Defaults& _defaults;
    const reference::StartChecks& _starts;
    reference::Declarations& _declarations;
};

/// Every class and struct, in order of name.
std::vector<const ClassInfo*> Described() {
    std::vector<const ClassInfo*> described = ClassInfo::All();
    const std::vector<const ClassInfo*> structs = ClassInfo::AllStructs();
    described.insert(described.end(), structs.begin(), structs.end());
    // The order of the index and of the sections comes from here. The sort is stable, so a class
    // stands before a struct of the same name.
    std::ranges::stable_sort(described, {}, &ClassInfo::Name);
    return described;
}

/// The page, and what it shows that does not hold.
struct Page {
    // Complete even when there are faults, so main can still compare or write it.
    std::string Text;
    std::vector<std::string> Faults;
};

Page MakePage() {
    const std::string content = std::string(ProjectFolder) + "/content";
    // Each class starts in a world of its own, before the one that reads the defaults.
    const reference::StartChecks starts(content);
    // The empty sink drops this world's log lines. The world is declared before the defaults, so
    // it is destroyed after them.
    engine::World world({.ContentFolders = {content}, .LogSink = [](const engine::LogEntry&) {}});
    reference::Defaults defaults;
    reference::Declarations declarations(ProjectFolder);
    std::ostringstream text;
    text << Introduction;
    Reference reference(text, defaults, starts, declarations);
    const std::vector<const ClassInfo*> described = Described();
    reference.WriteIndex(described);
    for (const ClassInfo* info : described) reference.Write(*info);
    // Check runs last, when Write has already asked for the defaults that the page shows.
    return {text.str(), defaults.Check()};
}

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    // A file that cannot be opened reads as empty, so a check against a missing file fails as out
    // of date. Binary mode leaves line ends untouched for the exact comparison.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Whether the whole text reached the file.
bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes what is still buffered, and a full disk may show only then, so fail() is
    // asked afterwards. A failed open makes it true as well.
    file.close();
    return !file.fail();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool isCheck = arguments.size() == 2 && arguments[0] == "--check";
    // A wrong call ends with 2, a failed run with 1.
    if (arguments.size() != 1 && !isCheck) {
        std::cerr << "usage: class_reference [--check] FILE\n";
        return 2;
    }
    // FILE is the last argument in both forms.
    const std::string& file = arguments.back();
    const Page page = MakePage();
    // Faults do not stop the run: the page is still compared or written, and the last line then
    // turns them into an exit code of 1.
    for (const std::string& fault : page.Faults) std::cerr << "a default does not read back: " << fault << "\n";
    if (isCheck && ReadFile(file) != page.Text) {
        std::cerr << file << " is not what the descriptions give. Write it again with\n"
                  << "  cmake --build --preset release --target classes_reference\n"
                  << "or " << argv[0] << " " << file << "\n";
        return 1;
    }
    if (!isCheck && !WriteFile(file, page.Text)) {
        std::cerr << "cannot write " << file << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    return page.Faults.empty() ? 0 : 1;
}
