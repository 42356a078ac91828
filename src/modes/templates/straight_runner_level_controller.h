#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "modes/templates/lane_level_data.h"
#include "modes/templates/level_pieces.h"

namespace vantric {

/// A component of a piece that wants to know in which lane it was placed.
class IStraightRunnerObjectSetupable {
public:
    virtual ~IStraightRunnerObjectSetupable() = default;
    virtual void Setup(float x, int laneIndex, int laneCount) = 0;
};

/// Builds the current level on a straight track: lanes side by side along x, and a cell for each quant along z.
class GenericStraightRunnerLevelController : public GameplayBehaviourBase {
public:
    engine::Ref<engine::Transform> FinishLineTransform;
    /// The parent of all that is built.
    engine::Ref<engine::Transform> LevelRootTransform;
    bool ShouldSpawnFloor = false;
    engine::Ref<engine::SceneObject> FloorTemplate;
    /// Optional. It is moved to where the floor tiles end.
    engine::Ref<engine::Transform> LongFloorRootTransform;
    /// Optional. Pairs of it line the track up to the finish.
    engine::Ref<engine::SceneObject> SideObjectTemplate;
    float SideObjectSpacing = 8;
    float SideX = 4;
    std::vector<LevelPiece> LevelPieceList;
    /// When set, it stands in for `LevelPieceList`.
    engine::Ref<GenericStraightRunnerLevelContainerDataSO> LevelContainerDataSO;
    float QuantSize = 4;
    float LaneSize = 1;
    float FinishLineUnitOffsetAfterLastContent = 20;

    /// Whether building warns of cells that name no piece.
    bool UseCheckIDSettings = false;
    std::vector<std::string> CheckIDIgnoreList{"_"};
    engine::Ref<LevelDataSO_GenericRunnerLanes> CheckIDLevelDataSOGenericRunnerLanes;

    /// Whether the first line is no lane, but a whole number for the height of each quant.
    bool UseFirstLaneDataAsHeight = false;
    float HeightPerQuant = 4;
    bool SpawnHeightFloors = false;
    bool UseHeightInHeightFloors = false;
    /// Otherwise a piece whose ID is the height's text is preferred.
    bool UseGenericHeightFloorTemplate = false;
    engine::Ref<engine::SceneObject> GenericHeightFloorTemplate;

    std::vector<engine::Ref<engine::SceneObject>> InstanceList;

    /// A faulty line of heights logs an error and builds nothing.
    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
    engine::Ref<engine::SceneObject> SpawnFloor(engine::Vector3 position) { return Spawn(FloorTemplate, position); }

    // A designer's tools: they log the IDs in a parsed level that name no piece.
    void CheckIDLevelDataLocal() const { CheckIDLevelData(CheckIDLevelDataSOGenericRunnerLanes); }
    void CheckIDLevelData(engine::Ref<LevelDataSO_GenericRunnerLanes> asset) const;

protected:
    PieceTable MakePieceTable() const;
    /// Places a copy under the level's root, and lists it.
    engine::Ref<engine::SceneObject> Spawn(engine::Ref<engine::SceneObject> original, engine::Vector3 position);
    /// Places a cell's piece and floor. Gives the piece, if there is one.
    engine::Ref<engine::SceneObject> BuildCell(const PieceTable& pieces, const std::string& id,
                                               engine::Vector3 position, int lane, int laneCount);
    /// Warns of an ID that names no piece, when the checks are on.
    void WarnIfMissing(const PieceTable& pieces, const std::string& id) const;
    float QuantZ(int quant) const { return QuantSize * static_cast<float>(quant); }

private:
    bool IsMissing(const PieceTable& pieces, const std::string& id) const;
    engine::Ref<engine::SceneObject> SpawnPiece(engine::Ref<engine::SceneObject> original, engine::Vector3 position,
                                                int lane, int laneCount);
    std::optional<std::vector<float>> ReadHeights(const LaneData& line, int quantCount) const;
    void BuildHeightFloors(const PieceTable& pieces, const LaneData& line, std::span<const float> heights,
                           int laneCount);
    void BuildLanes(const PieceTable& pieces, std::span<const LaneData> lanes, std::span<const float> heights);
    void BuildEnd(engine::Vector3 contentEnd);
    void BuildRunOut(engine::Vector3 contentEnd);
    void BuildSides(engine::Vector3 finish);

    ENGINE_CLASS(GenericStraightRunnerLevelController, GameplayBehaviourBase)
};

}  // namespace vantric
