/*
 * Writes a level's text from a compact list of element and suffix pairs, then parses that text as
 * if it had been typed. ParsePregenerator checks the input and the size of the result before it
 * builds anything, and AddRow adds one cell to every lane for each pair. The level's text is
 * replaced only once all rows have succeeded.
 */
#include "modes/templates/track_level_data.h"

#include "core/util/list_utility_hyp.h"
#include "geometry/curves/sampling.h"

namespace vantric {

ENGINE_DESCRIBE(TrackLevelData, PregeneratorDataString, Data, SeparatorToken, Template, PregeneratorLaneCount,
                AllLanesElementIDList, PerLaneElementIDList, LaneElementSeparator, EmptyElement, ParseLevelData,
                ParsePregenerator)
ENGINE_DESCRIBE(LevelDataSerializable_GenericCurve, PlayerTemplate)
ENGINE_DESCRIBE(LevelDataSO_GenericCurve, LevelDataSerializable)

void TrackLevelData::ParsePregenerator() {
    const auto items = SplitCells(PregeneratorDataString, SeparatorToken);
    if (items.size() % 2 != 0) return engine::Log::Error("PregeneratorDataString has an element without a suffix.");
    if (!CheckCount(PregeneratorLaneCount, 1, "PregeneratorLaneCount", nullptr)) return;
    if (!CheckLevelSize(PregeneratedSize(items))) return;

    std::vector<LaneData> lanes(PregeneratorLaneCount);
    for (size_t i = 0; i < items.size(); i += 2) {
        if (!AddRow(lanes, items[i], items[i + 1])) {
            return engine::Log::Error("PerLaneElementIDList needs an entry for each lane.");
        }
    }

    LevelDataAreaString.clear();
    for (const LaneData& lane : lanes) LevelDataAreaString += engine::Join(lane.IDList, SeparatorToken) + '\n';
    ParseLevelData();
}

LevelSize TrackLevelData::PregeneratedSize(std::span<const std::string> items) const {
    // Held in 64 bits so that the products below are not computed as int. Ten items in three lanes
    // make 5 rows and 15 cells.
    const int64_t laneCount = PregeneratorLaneCount;
    const int64_t rowCount = std::ssize(items) / 2;
    LevelSize size{laneCount, laneCount * rowCount, 0};
    // Counting the bytes of a level that is too large already could overflow.
    if (LevelSizeFault(size)) return size;
    size_t longestSuffix = EmptyElement.size();
    for (const std::string& suffix : PerLaneElementIDList) longestSuffix = std::max(longestSuffix, suffix.size());
    // In each lane a row is an element and its suffix, or the empty element, each at most as long as the longest.
    const auto perRow = static_cast<int64_t>(LaneElementSeparator.size() + longestSuffix + SeparatorToken.size());
    // An upper bound: each lane is charged the whole input string, which covers every element,
    // then the extras of each row and one line break. A change to the cells that AddRow writes
    // must be matched here.
    size.Bytes = laneCount * (std::ssize(PregeneratorDataString) + rowCount * perRow + 1);
    return size;
}

bool TrackLevelData::AddRow(std::vector<LaneData>& lanes, const std::string& element, const std::string& suffix) {
    const std::string prefix = element + LaneElementSeparator;
    if (std::ranges::count(AllLanesElementIDList, element) > 0) {
        for (LaneData& lane : lanes) lane.IDList.push_back(EmptyElement);
        // In three lanes the middle index is 1, in four it is 2.
        lanes[lanes.size() / 2].IDList.back() = prefix + suffix;
        return true;
    }
    if (PerLaneElementIDList.size() < lanes.size()) return false;
    // Reorders the member list itself. If it has more suffixes than there are lanes, the ones
    // shuffled past the last lane sit this row out.
    ListUtilityHyp::Shuffle(PerLaneElementIDList);
    for (size_t i = 0; i < lanes.size(); ++i) lanes[i].IDList.push_back(prefix + PerLaneElementIDList[i]);
    return true;
}

}  // namespace vantric
