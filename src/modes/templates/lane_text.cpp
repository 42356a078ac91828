#include "modes/templates/lane_text.h"

namespace vantric {

ENGINE_DESCRIBE(LaneData, IDList)

std::vector<std::string> SplitCells(std::string_view text, std::string_view separators) {
    std::vector<std::string> cells;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        cells.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return cells;
}

std::vector<LaneData> ParseLanes(std::string_view text, std::string_view separators) {
    std::vector<LaneData> lanes;
    for (const std::string& line : SplitCells(text, "\n")) lanes.push_back({SplitCells(line, separators)});
    return lanes;
}

int LongestLaneLength(std::span<const LaneData> lanes) {
    size_t longest = 0;
    for (const LaneData& lane : lanes) longest = std::max(longest, lane.IDList.size());
    return static_cast<int>(longest);
}

}  // namespace vantric
