#include "engine/reflect/paths.h"

namespace engine {

namespace fs = std::filesystem;

PathExamination ExaminePath(const fs::path& path) {
    if (path.empty()) return {fs::file_type::not_found, {}};
    std::error_code error;
    // A relative path is examined from the working folder, which may have been removed.
    const fs::path absolute = fs::absolute(path, error);
    if (error) return {fs::file_type::none, "the working folder cannot be found: " + error.message()};
    const fs::file_status status = fs::status(absolute, error);
    if (error && error != std::errc::no_such_file_or_directory) return {fs::file_type::none, error.message()};
    return {status.type(), {}};
}

namespace {

/// Answers whether the walk goes on.
bool WalkWithin(const fs::path& folder, const FolderVisit& visit, const UnreadableFolder& unreadable) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code unknownType;
        const bool isFolder = entry->symlink_status(unknownType).type() == fs::file_type::directory;
        if (!(isFolder ? WalkWithin(entry->path(), visit, unreadable) : visit(*entry))) return false;
    }
    if (error && error != std::errc::no_such_file_or_directory) unreadable(folder, error);
    return true;
}

}  // namespace

void WalkFolder(const fs::path& folder, const FolderVisit& visit, const UnreadableFolder& unreadable) {
    WalkWithin(folder, visit, unreadable);
}

}  // namespace engine
