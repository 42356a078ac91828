#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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

/// What stands where a regular file is wanted, in words, such as "a folder" or "a FIFO".
std::string NameOfKind(std::filesystem::file_type type);

/// Takes what is not a folder, one entry at a time; answers whether the walk goes on.
using FolderVisit = std::function<bool(const std::filesystem::directory_entry&)>;
/// Told of a folder from where its reading failed, and why.
using UnreadableFolder = std::function<void(const std::filesystem::path&, const std::error_code&)>;

/// Walks `folder` and the folders below it, but not those behind links. No step throws: what a folder holds after a
/// step that fails is skipped, and the folder is reported to `unreadable`; a missing folder holds nothing.
void WalkFolder(const std::filesystem::path& folder, const FolderVisit& visit, const UnreadableFolder& unreadable);

/// The bytes of a file named from outside, or why they could not be read.
struct FileReading {
    std::string Bytes;
    /// Such as "it is a FIFO" or "Permission denied"; empty when the whole file was read.
    std::string Failure;
};

/// Reads the regular file that `path` names, through links, and nothing else: a folder, a FIFO, a device or a socket
/// is refused without waiting on it, and so is a file of more than `largest` bytes, before any of it is read. The
/// file is examined through the descriptor that reads it, so what the path names cannot change in between. Running
/// out of memory for the bytes is a failure too: the call never throws.
FileReading ReadOutsideFile(const std::filesystem::path& path, std::uintmax_t largest);

/// Writes `bytes` over the regular file that `path` names, or makes it where nothing is. Anything else found there is
/// refused as ReadOutsideFile refuses it, and left as it is. Answers why the file could not be written; empty when it
/// was. Never throws.
std::string WriteOutsideFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
