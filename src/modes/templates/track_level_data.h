#pragma once

#include "modes/templates/lane_text.h"
#include "modes/templates/text_level_asset.h"

namespace vantric {

/// A level whose lanes are stretched along a ribbon. A cell is "piece_colour", or the piece's ID alone.
class TrackLevelData : public LevelDataFromTextBaseSerializable {
public:
    /// Pairs of an element and a suffix, a pair for each row across the lanes.
    std::string PregeneratorDataString;
    std::vector<LaneData> Data;
    /// Each of its characters separates cells, and the pregenerator's items.
    std::string SeparatorToken = ",";
    /// Optional: the level's own track, with a ribbon in it.
    engine::Ref<engine::SceneObject> Template;

    int PregeneratorLaneCount = 3;
    /// These elements stand alone in the middle lane, with their own suffix.
    std::vector<std::string> AllLanesElementIDList;
    /// Any other element stands in every lane, with these suffixes dealt out at random.
    std::vector<std::string> PerLaneElementIDList;
    std::string LaneElementSeparator = "_";
    std::string EmptyElement = "___";

    void ParseLevelData() override { Data = ParseLanes(LevelDataAreaString, SeparatorToken); }
    /// Refuses a level that is more than a game holds as its file is read, before anything is built of it.
    void AfterLoad() override { RequireLevelFits(LevelDataAreaString, SeparatorToken, Data); }
    /// A designer's tool: writes the level's text, and parses it. Faulty input logs an error and leaves the text.
    void ParsePregenerator();

private:
    /// What the pregenerator would write for these items, counted before it writes anything.
    LevelSize PregeneratedSize(std::span<const std::string> items) const;
    /// Answers whether there were enough suffixes.
    bool AddRow(std::vector<LaneData>& lanes, const std::string& element, const std::string& suffix);

    ENGINE_CLASS(TrackLevelData, LevelDataFromTextBaseSerializable)
};

/// A level for GenericCurveLevelController.
class LevelDataSerializable_GenericCurve : public TrackLevelData {
public:
    /// Free for a game's own use.
    engine::Ref<engine::SceneObject> PlayerTemplate;

    ENGINE_CLASS(LevelDataSerializable_GenericCurve, TrackLevelData)
};

/// The asset of a level for GenericCurveLevelController.
class LevelDataSO_GenericCurve : public TextLevelAsset<LevelDataSerializable_GenericCurve> {
    ENGINE_CLASS(LevelDataSO_GenericCurve, LevelDataFromTextBaseSO)
};

}  // namespace vantric
