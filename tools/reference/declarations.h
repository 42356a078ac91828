#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace reference {

/// What the file that declares a class says of it: the sentence above the declaration, the comments on its members, and
/// how to include it.
class Declarations {
public:
    /// `tree` is the root of the source tree, from which descriptions name their files.
    explicit Declarations(std::filesystem::path tree) : _tree(std::move(tree)) {}

    /// The `///` comment right above the class's declaration, in one line; empty when there is none.
    std::string SentenceOf(const engine::ClassInfo& described);

    /// The comment on the member's declaration in the definition of the class that declares it, in one line: the `///`
    /// or `//` lines right above it, then the `//` comment after it on its line; empty when there is none. A member
    /// that no field of that name holds, such as a stored property, is found by its function. For an operation,
    /// `arguments` picks the declarations that take so many; when they say different things, the comment is empty.
    std::string CommentOf(const engine::ClassInfo& declaring, std::string_view member,
                          std::optional<size_t> arguments = {});
    /// The same, for the class of that name in `file`, which is named from the tree's root.
    std::string CommentOf(std::string_view file, std::string_view className, std::string_view member,
                          std::optional<size_t> arguments = {});

    /// The line that a component author writes, such as `#include "engine/render/renderer.h"`; empty for a class
    /// that a source file declares for its own use.
    static std::string IncludeOf(const engine::ClassInfo& described);

    /// The folder of the declaring file below src/, such as "engine/render".
    static std::string FolderOf(const engine::ClassInfo& described);

private:
    const std::vector<std::string>& LinesOf(std::string_view file);
    /// The lines that stand directly in the body of the class of that name in the file; none when it is not there.
    const std::vector<std::vector<std::string>::const_iterator>& BodyOf(std::string_view file,
                                                                        std::string_view className);

    std::filesystem::path _tree;
    std::map<std::string, std::vector<std::string>, std::less<>> _files;
    /// By "file:class".
    std::map<std::string, std::vector<std::vector<std::string>::const_iterator>> _bodies;
};

}  // namespace reference
