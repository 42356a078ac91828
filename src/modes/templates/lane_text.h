#pragma once

#include <optional>
#include <span>

#include "engine/engine.h"

// Levels written as text: a line for each lane, and in it a cell for each step along the lane.
namespace vantric {

/// The cells of one lane, in order.
struct LaneData {
    std::vector<std::string> IDList;

    ENGINE_STRUCT(LaneData)
};

/// How much a level would build: counted from its text or its lanes before anything is made of them.
struct LevelSize {
    int64_t Lanes = 0;
    int64_t Cells = 0;
    /// Of the text.
    int64_t Bytes = 0;
};

/// What `ParseLanes` would make of the text, counted without making it.
LevelSize MeasureLanes(std::string_view text, std::string_view separators);
LevelSize MeasureLanes(std::span<const LaneData> lanes);

/// How a level of that size is more than a game holds, as "more than a game holds: ...", or nothing when it fits.
std::optional<std::string> LevelSizeFault(LevelSize size);

/// Whether a level of that size fits in a game. If not, logs an error that names the size.
bool CheckLevelSize(LevelSize size);

/// Throws a DataError, which names the size, when the text or the lanes beside it are more than a game holds.
void RequireLevelFits(std::string_view text, std::string_view separators, std::span<const LaneData> lanes);

/// Splits at each character of `separators`, which may be one of several bytes. Empty cells are dropped, and blanks
/// are kept.
std::vector<std::string> SplitCells(std::string_view text, std::string_view separators);

/// A lane for each line that is not empty; a byte-order mark at the head is dropped. A text that is more than a game
/// holds logs an error and gives no lane.
std::vector<LaneData> ParseLanes(std::string_view text, std::string_view separators);

/// In cells.
int LongestLaneLength(std::span<const LaneData> lanes);

/// Where a lane lies when `laneCount` of them are centred on x = 0.
constexpr float LaneX(int lane, int laneCount, float laneSpacing) {
    return (static_cast<float>(lane) - (static_cast<float>(laneCount) - 1) / 2) * laneSpacing;
}

}  // namespace vantric
