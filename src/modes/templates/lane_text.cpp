/*
 * Turns level text into lanes of cells, and bounds its size first. MeasureLanes walks the text and
 * counts what SplitCells would yield, so ParseLanes can refuse an oversized text before it
 * allocates a single cell. Measure and split must keep the same rules for line ends, separators
 * and the byte-order mark, or the check would judge another level than the one built.
 * LevelSizeFault words the excess for both ways of reporting it: CheckLevelSize logs,
 * RequireLevelFits throws.
 */
#include "modes/templates/lane_text.h"

namespace vantric {

namespace {

// The shipped levels have at most 9 lanes, 90 cells and 300 bytes. A level of 100,000 cells that are all pieces
// takes some 0.9 GB and a few seconds to build; the lanes' bound leaves room for a grid of as many rows. The text is
// bounded in bytes, as the memory it takes is.
constexpr int64_t MostLevelLanes = 100'000;
constexpr int64_t MostLevelCells = 100'000;
constexpr int64_t MostLevelBytes = 1'000'000;

/// A line ends at a line feed, a carriage return or both: a text written on any system reads the same.
constexpr std::string_view LineEnds = "\r\n";

/// Each character of the text, as its bytes.
std::vector<std::string_view> CharactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) characters.push_back(engine::TakeCharacterBytes(text));
    return characters;
}

bool IsAmong(std::string_view character, std::span<const std::string_view> characters) {
    return std::ranges::find(characters, character) != characters.end();
}

}  // namespace

ENGINE_DESCRIBE(LaneData, IDList)

LevelSize MeasureLanes(std::string_view text, std::string_view separators) {
    // The views kept here point into LineEnds, which has static storage, so they stay valid
    // between calls.
    static const auto lineEnds = CharactersOf(LineEnds);
    const auto separating = CharactersOf(separators);
    LevelSize size{0, 0, std::ssize(text)};
    bool isInLine = false;
    bool isInCell = false;
    for (std::string_view rest = engine::WithoutByteOrderMark(text); !rest.empty();) {
        const std::string_view character = engine::TakeCharacterBytes(rest);
        if (IsAmong(character, lineEnds)) {
            isInLine = false;
            isInCell = false;
            continue;
        }
        // The exchange yields the old flag, so a lane counts once, at its first character, even if
        // that is a separator. With ";" separating, "a;;b", a blank line and then ";" give 2 lanes
        // and 2 cells: the last lane has no cells but still counts.
        if (!std::exchange(isInLine, true)) ++size.Lanes;
        const bool separates = IsAmong(character, separating);
        if (!separates && !isInCell) ++size.Cells;
        isInCell = !separates;
    }
    return size;
}

LevelSize MeasureLanes(std::span<const LaneData> lanes) {
    LevelSize size{std::ssize(lanes), 0, 0};
    for (const LaneData& lane : lanes) {
        size.Cells += std::ssize(lane.IDList);
        // The extra byte stands for the separator or line end after the cell: cells "ab" and "c"
        // count 3 + 2 = 5 bytes.
        for (const std::string& cell : lane.IDList) size.Bytes += std::ssize(cell) + 1;
    }
    return size;
}

std::optional<std::string> LevelSizeFault(LevelSize size) {
    const std::tuple<int64_t, int64_t, const char*> counts[] = {{size.Lanes, MostLevelLanes, "lanes"},
                                                                {size.Cells, MostLevelCells, "cells"},
                                                                {size.Bytes, MostLevelBytes, "bytes"}};
    std::vector<std::string> excesses;
    for (const auto& [count, most, what] : counts) {
        // The bounds are inclusive: 100,000 lanes pass and 100,001 do not. The loop goes on after
        // an excess, so the message names each count that is too high.
        if (count <= most) continue;
        excesses.push_back(engine::Format("{0} {1} where a level has at most {2}", count, what, most));
    }
    if (excesses.empty()) return std::nullopt;
    return "more than a game holds: " + engine::Join(excesses, ", ");
}

bool CheckLevelSize(LevelSize size) {
    const auto fault = LevelSizeFault(size);
    if (fault) engine::Log::Error("The level is " + *fault + ". Nothing is built of it.");
    return !fault;
}

void RequireLevelFits(std::string_view text, std::string_view separators, std::span<const LaneData> lanes) {
    // Text and lanes are measured apart, as the stored lanes need not be those the text would
    // give. The text's fault is thrown first.
    for (const LevelSize size : {MeasureLanes(text, separators), MeasureLanes(lanes)}) {
        if (const auto fault = LevelSizeFault(size)) throw engine::DataError("the level is " + *fault);
    }
}

std::vector<std::string> SplitCells(std::string_view text, std::string_view separators) {
    const auto separating = CharactersOf(separators);
    std::vector<std::string> cells;
    size_t start = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t at = text.size() - rest.size();
        const std::string_view character = engine::TakeCharacterBytes(rest);
        if (!IsAmong(character, separating)) continue;
        // Equal positions mean an empty cell, which is skipped. For "a;;b" the first ";" at 1
        // gives "a" and moves start to 2; the second, at 2, gives nothing and moves it to 3.
        if (at > start) cells.emplace_back(text.substr(start, at - start));
        start = at + character.size();
    }
    // The last cell has no separator after it, so the loop leaves it for here: the "b" of "a;;b".
    if (text.size() > start) cells.emplace_back(text.substr(start));
    return cells;
}

std::vector<LaneData> ParseLanes(std::string_view text, std::string_view separators) {
    if (!CheckLevelSize(MeasureLanes(text, separators))) return {};
    std::vector<LaneData> lanes;
    // Line ends serve as separators here, so the gap inside "\r\n" and blank lines are dropped as
    // empty cells. Lane indices therefore count only the lines that hold something.
    for (const std::string& line : SplitCells(engine::WithoutByteOrderMark(text), LineEnds)) {
        lanes.push_back({SplitCells(line, separators)});
    }
    return lanes;
}

int LongestLaneLength(std::span<const LaneData> lanes) {
    // Stays 0 when there are no lanes or all are empty.
    size_t longest = 0;
    for (const LaneData& lane : lanes) longest = std::max(longest, lane.IDList.size());
    return static_cast<int>(longest);
}

}  // namespace vantric
