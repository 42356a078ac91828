#pragma once

#include <filesystem>
#include <functional>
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

/// Takes what is not a folder, one entry at a time; answers whether the walk goes on.
using FolderVisit = std::function<bool(const std::filesystem::directory_entry&)>;
/// Told of a folder from where its reading failed, and why.
using UnreadableFolder = std::function<void(const std::filesystem::path&, const std::error_code&)>;

/// Walks `folder` and the folders below it, but not those behind links. No step throws: what a folder holds after a
/// step that fails is skipped, and the folder is reported to `unreadable`; a missing folder holds nothing.
void WalkFolder(const std::filesystem::path& folder, const FolderVisit& visit, const UnreadableFolder& unreadable);

}  // namespace engine
