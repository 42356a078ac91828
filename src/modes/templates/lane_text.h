#pragma once

#include <span>

#include "engine/engine.h"

// Levels written as text: a line for each lane, and in it a cell for each step along the lane.
namespace vantric {

/// The cells of one lane, in order.
struct LaneData {
    std::vector<std::string> IDList;

    ENGINE_STRUCT(LaneData)
};

/// Splits at each character of `separators`. Empty cells are dropped, and blanks are kept.
std::vector<std::string> SplitCells(std::string_view text, std::string_view separators);

/// A lane for each line that is not empty.
std::vector<LaneData> ParseLanes(std::string_view text, std::string_view separators);

/// In cells.
int LongestLaneLength(std::span<const LaneData> lanes);

/// Where a lane lies when `laneCount` of them are centred on x = 0.
constexpr float LaneX(int lane, int laneCount, float laneSpacing) {
    return (static_cast<float>(lane) - (static_cast<float>(laneCount) - 1) / 2) * laneSpacing;
}

}  // namespace vantric
