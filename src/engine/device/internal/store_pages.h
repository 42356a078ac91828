#pragma once

#include <filesystem>

#include "engine/device/internal/settings_database.h"

namespace engine {

/// The rows of the settings table that the file's pages and its log's committed pages still hold, read from the bytes
/// themselves: a store whose first pages are damaged cannot be opened, but its other pages need neither the header
/// nor the schema to be read. Pages on the list of free ones hold what was deleted, and are passed over when that list
/// can still be read.
Settings ReadRowsOfPages(const std::filesystem::path& file);

}  // namespace engine
