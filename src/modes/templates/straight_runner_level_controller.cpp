/*
 * Builds a straight level from lines of cell IDs when the level is set up. Setup splits off the
 * optional line of heights, checks it, and then places height floors, lane cells, the finish line,
 * the run-out floor and the side objects, in that order. IDs are looked up in a table made from
 * the piece list. Each new object passes through Spawn, which records it in InstanceList for
 * Unsetup to destroy; the finish line and the long floor are only moved.
 */
#include "modes/templates/straight_runner_level_controller.h"

#include "core/flow/level_manager.h"
#include "core/util/list_utility_hyp.h"
#include "geometry/curves/sampling.h"

namespace vantric {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

ENGINE_DESCRIBE(GenericStraightRunnerLevelController, FinishLineTransform, LevelRootTransform, ShouldSpawnFloor,
                FloorTemplate, LongFloorRootTransform, SideObjectTemplate, SideObjectSpacing, SideX, LevelPieceList,
                LevelContainerDataSO, QuantSize, LaneSize, FinishLineUnitOffsetAfterLastContent, UseCheckIDSettings,
                CheckIDIgnoreList, CheckIDLevelDataSOGenericRunnerLanes, UseFirstLaneDataAsHeight, HeightPerQuant,
                SpawnHeightFloors, UseHeightInHeightFloors, UseGenericHeightFloorTemplate, GenericHeightFloorTemplate,
                InstanceList, SpawnFloor, CheckIDLevelDataLocal, CheckIDLevelData)

void GenericStraightRunnerLevelController::Setup() {
    // A copy, since a piece's hooks may have the level parsed again.
    const auto lines = LevelManager::Instance()->CurrentLevelDataAs<LevelDataSerializable_GenericRunnerLanes>()->Data;
    const bool hasHeights = UseFirstLaneDataAsHeight && !lines.empty();
    // A view into the copy above, without the heights line: four lines with heights leave three
    // lanes.
    const auto lanes = std::span(lines).subspan(hasHeights ? 1 : 0);
    const int quantCount = LongestLaneLength(lanes);
    // Two kinds of emptiness meet here: no value means that reading failed, while an empty vector
    // means that the level has no heights and lies flat.
    const auto heights = hasHeights ? ReadHeights(lines.front(), quantCount) : std::vector<float>();
    // Leaves before anything is placed, so a bad heights line cannot give half a level. The finish
    // line stays where it was too.
    if (!heights) return;

    const PieceTable pieces = MakePieceTable();
    if (hasHeights && SpawnHeightFloors) {
        BuildHeightFloors(pieces, lines.front(), *heights, static_cast<int>(lanes.size()));
    }
    BuildLanes(pieces, lanes, *heights);
    // The content ends one quant after the start of the last cell. Ten quants of size 4 end at z
    // 40, at the height of the last entry in the heights line.
    BuildEnd({0, heights->empty() ? 0 : heights->back(), QuantZ(quantCount)});
}

void GenericStraightRunnerLevelController::Unsetup(bool) {
    ListUtilityHyp::DestroyObjects(InstanceList);
}

void GenericStraightRunnerLevelController::CheckIDLevelData(Ref<LevelDataSO_GenericRunnerLanes> asset) const {
    // Without parsed data there is nothing to check, and nothing is logged.
    if (!asset || !asset->LevelDataSerializable) return;
    const PieceTable pieces = MakePieceTable();
    std::vector<std::string> missing;
    for (const LaneData& lane : asset->LevelDataSerializable->Data) {
        for (const std::string& id : lane.IDList) {
            // Gathered per cell, not per distinct ID: one unknown ID in five cells is listed five
            // times and counted as 5.
            if (IsMissing(pieces, id)) missing.push_back(engine::Quoted(id));
        }
    }
    if (missing.empty()) {
        return engine::Log::Info("Check IDs - All IDs from levelDataSO " + asset->Name() + " were found in the list.");
    }
    engine::Log::Error(engine::Format("IDs missing for levelDataSO {0}:{1} IDs: {2}", asset->Name(), missing.size(),
                                      engine::Join(missing, ", ")),
                       asset.Get());
}

PieceTable GenericStraightRunnerLevelController::MakePieceTable() const {
    // Made anew for each build or check, so changes to the lists between calls are taken up.
    return PieceTable(LevelContainerDataSO ? LevelContainerDataSO->DataList : LevelPieceList);
}

Ref<SceneObject> GenericStraightRunnerLevelController::Spawn(Ref<SceneObject> original, Vector3 position) {
    // Whatever is built must come through here, or Unsetup would leave it in the scene.
    return InstanceList.emplace_back(engine::Instantiate(original, position, {}, LevelRootTransform));
}

Ref<SceneObject> GenericStraightRunnerLevelController::BuildCell(const PieceTable& pieces, const std::string& id,
                                                                 Vector3 position, int lane, int laneCount) {
    WarnIfMissing(pieces, id);
    const LevelPiece* piece = pieces.Find(id);
    // An unknown ID and a piece without a template both give null, which is a normal result for an
    // empty cell.
    const auto instance = piece && piece->Template ? SpawnPiece(piece->Template, position, lane, laneCount) : nullptr;
    // A cell that names no piece still gets a floor, so "_" can stand for bare ground. Only a
    // known piece can refuse the floor, as a gap would. The null test has to precede the look at
    // RequiresFloor.
    if (ShouldSpawnFloor && (!piece || piece->RequiresFloor)) SpawnFloor(position);
    return instance;
}

void GenericStraightRunnerLevelController::WarnIfMissing(const PieceTable& pieces, const std::string& id) const {
    if (UseCheckIDSettings && IsMissing(pieces, id)) {
        engine::Log::Warning("Level Controller - ID " + engine::Quoted(id) + " not found in data list");
    }
}

bool GenericStraightRunnerLevelController::IsMissing(const PieceTable& pieces, const std::string& id) const {
    // Ignored IDs are not missing, which keeps the default "_" out of the warnings and the
    // designer's check.
    return !pieces.Find(id) && std::ranges::count(CheckIDIgnoreList, id) == 0;
}

Ref<SceneObject> GenericStraightRunnerLevelController::SpawnPiece(Ref<SceneObject> original, Vector3 position, int lane,
                                                                  int laneCount) {
    const auto instance = Spawn(original, position);
    // Only a single receiver is told its lane, even if the piece holds several.
    if (const auto receiver = instance->GetComponentInChildren<IStraightRunnerObjectSetupable>()) {
        receiver->Setup(position.x, lane, laneCount);
    }
    return instance;
}

std::optional<std::vector<float>> GenericStraightRunnerLevelController::ReadHeights(const LaneData& line,
                                                                                    int quantCount) const {
    std::vector<float> heights;
    for (const std::string& cell : line.IDList) {
        const auto units = engine::TryParseInt(cell);
        if (!units) {
            engine::Log::Error("The height " + engine::Quoted(cell) + " is not a whole number.", this);
            return std::nullopt;
        }
        // A cell of "3" with 4 units per quant gives a height of 12.
        heights.push_back(static_cast<float>(*units) * HeightPerQuant);
    }
    // Extra heights are allowed, but too few are not, since BuildLanes reads a height for every
    // quant of the longest lane.
    if (std::ssize(heights) >= quantCount) return heights;
    engine::Log::Error(engine::Format("The level has {0} heights for {1} quants.", heights.size(), quantCount), this);
    return std::nullopt;
}

void GenericStraightRunnerLevelController::BuildHeightFloors(const PieceTable& pieces, const LaneData& line,
                                                             std::span<const float> heights, int laneCount) {
    for (int quant = 0; quant < std::ssize(heights); ++quant) {
        // The heights were read from this same line, one per cell, so the index fits both. The
        // cell's text serves here as a piece ID, so "2" can have a floor of its own.
        const LevelPiece* own = UseGenericHeightFloorTemplate ? nullptr : pieces.Find(line.IDList[quant]);
        // One floor for each height, at x 0, rather than one for each lane.
        const Vector3 position{0, UseHeightInHeightFloors ? heights[quant] : 0, QuantZ(quant)};
        SpawnPiece(own && own->Template ? own->Template : GenericHeightFloorTemplate, position, quant, laneCount);
    }
}

void GenericStraightRunnerLevelController::BuildLanes(const PieceTable& pieces, std::span<const LaneData> lanes,
                                                      std::span<const float> heights) {
    const int laneCount = static_cast<int>(lanes.size());
    for (int lane = 0; lane < laneCount; ++lane) {
        const auto& cells = lanes[lane].IDList;
        // Lanes may differ in length; a short one simply ends early.
        for (int quant = 0; quant < std::ssize(cells); ++quant) {
            const Vector3 position{LaneX(lane, laneCount, LaneSize), heights.empty() ? 0 : heights[quant],
                                   QuantZ(quant)};
            BuildCell(pieces, cells[quant], position, lane, laneCount);
        }
    }
}

void GenericStraightRunnerLevelController::BuildEnd(Vector3 contentEnd) {
    const Vector3 finish = contentEnd + Vector3::Forward * FinishLineUnitOffsetAfterLastContent;
    FinishLineTransform->SetPosition(finish);
    if (ShouldSpawnFloor) BuildRunOut(contentEnd);
    if (SideObjectTemplate) BuildSides(finish);
}

void GenericStraightRunnerLevelController::BuildRunOut(Vector3 contentEnd) {
    // Rounded up so that the tiles cover the whole gap: 20 units at size 4 need 5 tiles, and so do
    // 18.
    const int tileCount = engine::CeilToInt(FinishLineUnitOffsetAfterLastContent / QuantSize);
    // A refused count leaves the long floor unmoved as well as the tiles unplaced.
    if (!CheckCount(std::max(tileCount, 0), 0, "The number of floor tiles before the finish", this)) return;
    for (int tile = 0; tile < tileCount; ++tile) SpawnFloor(contentEnd + Vector3::Forward * QuantZ(tile));
    // Takes over where the last tile ends. Content up to z 40 gets tiles from 40 to 56, and the
    // long floor goes to 60.
    if (LongFloorRootTransform) LongFloorRootTransform->SetPosition(contentEnd + Vector3::Forward * QuantZ(tileCount));
}

void GenericStraightRunnerLevelController::BuildSides(Vector3 finish) {
    // Rounded down so that no pair stands past the finish: z 60 at a spacing of 8 gives 7.
    const int lastPair = engine::FloorToInt(finish.z / SideObjectSpacing);
    if (!CheckCount(std::max(lastPair, 0), 0, "The number of side objects", this)) return;
    // Counts from 0 through the last, so 7 means eight pairs, from z 0 to 56. All stand at the
    // finish line's height, also where the track's height varies.
    for (int pair = 0; pair <= lastPair; ++pair) {
        const float z = SideObjectSpacing * static_cast<float>(pair);
        Spawn(SideObjectTemplate, {-SideX, finish.y, z});
        Spawn(SideObjectTemplate, {SideX, finish.y, z});
    }
}

}  // namespace vantric
