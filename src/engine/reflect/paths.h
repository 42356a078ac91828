#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// What a path names, as one look at the file system found it. Paths come from outside, so the look never throws.
struct PathExamination {
    std::filesystem::file_type Type = std::filesystem::file_type::none;
    /// Why the path could not be examined, such as "File name too long"; empty when it could. A path that names
    /// nothing has been examined: it is missing.
    std::string Failure;

    bool IsMissing() const { return Failure.empty() && Type == std::filesystem::file_type::not_found; }
    bool IsFolder() const { return Type == std::filesystem::file_type::directory; }
};

/// Looks at what `path` names, through links. Every error of the file system becomes the failure: a name that is too
/// long, a folder that may not be entered, a file on the way, a loop of links or a working folder that has gone.
PathExamination ExaminePath(const std::filesystem::path& path);

}  // namespace engine
