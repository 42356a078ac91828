#pragma once

#include "modes/templates/lane_text.h"
#include "modes/templates/text_level_asset.h"

namespace vantric {

/// A level of straight lanes, or of a grid's rows. Each cell is the ID of a piece; "_" is the usual empty one.
class LevelDataSerializable_GenericRunnerLanes : public LevelDataFromTextBaseSerializable {
public:
    std::vector<LaneData> Data;
    /// Free for a game's own use.
    std::vector<std::string> CustomDataStringList;
    /// Each of its characters separates cells.
    std::string SeparatorToken = ";";

    void ParseLevelData() override { Data = ParseLanes(LevelDataAreaString, SeparatorToken); }
    /// Refuses a level that is more than a game holds as its file is read, before anything is built of it.
    void AfterLoad() override { RequireLevelFits(LevelDataAreaString, SeparatorToken, Data); }

    ENGINE_CLASS(LevelDataSerializable_GenericRunnerLanes, LevelDataFromTextBaseSerializable)
};

/// The asset of a level of straight lanes.
class LevelDataSO_GenericRunnerLanes : public TextLevelAsset<LevelDataSerializable_GenericRunnerLanes> {
    ENGINE_CLASS(LevelDataSO_GenericRunnerLanes, LevelDataFromTextBaseSO)
};

}  // namespace vantric
