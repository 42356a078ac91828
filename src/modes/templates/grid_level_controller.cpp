/*
 * Builds the current level's lanes of piece IDs into scene objects and records their grid elements
 * by (lane, cell). Setup sizes the grid first and then builds cell by cell, because each placed
 * element is entered at once. The lane index runs along x and the cell index along z, and the
 * searches and positions offered here rest on the last Setup.
 */
#include "modes/templates/grid_level_controller.h"

#include "core/flow/level_manager.h"

namespace vantric {

using engine::Ref;
using engine::Vector2Int;
using engine::Vector3;

ENGINE_DESCRIBE(GenericGridLevelController, FindMaxGridHeight, FindAllTilesOfType, CellPosition)

void GenericGridLevelController::Setup() {
    // A copy, since a piece's hooks may have the level parsed again.
    const auto lanes = LevelManager::Instance()->CurrentLevelDataAs<LevelDataSerializable_GenericRunnerLanes>()->Data;
    const PieceTable pieces = MakePieceTable();
    _laneCount = static_cast<int>(lanes.size());
    // As wide as the longest lane: lanes of 2 and 4 IDs give 4 cells each, and the last two of the
    // short lane lie in the grid with nothing built there.
    Grid = GridSlots(_laneCount, LongestLaneLength(lanes));
    for (int lane = 0; lane < _laneCount; ++lane) {
        const auto& cells = lanes[lane].IDList;
        for (int cell = 0; cell < std::ssize(cells); ++cell) BuildGridCell(pieces, cells[cell], {lane, cell});
    }
}

// Reads the level data and not Grid, so it can be asked before Setup.
int GenericGridLevelController::FindMaxGridHeight() const {
    return LongestLaneLength(
        LevelManager::Instance()->CurrentLevelDataAs<LevelDataSerializable_GenericRunnerLanes>()->Data);
}

std::vector<Ref<GridElementBase>> GenericGridLevelController::FindAllTilesOfType(const std::string& elementID) const {
    std::vector<Ref<GridElementBase>> found;
    for (const auto& element : Grid.Entered()) {
        if (element && element->GridElementTypeID == elementID) found.push_back(element);
    }
    return found;
}

// Does no bounds check. The lane count comes from the last Setup, which therefore stores it before
// building any cell.
Vector3 GenericGridLevelController::CellPosition(Vector2Int cell) const {
    return {LaneX(cell.x, _laneCount, LaneSize), 0, QuantZ(cell.y)};
}

void GenericGridLevelController::BuildGridCell(const PieceTable& pieces, const std::string& id, Vector2Int cell) {
    WarnIfMissing(pieces, id);
    const Vector3 position = CellPosition(cell);
    const LevelPiece* piece = pieces.Find(id);
    if (piece && piece->Template) EnterElement(*Spawn(piece->Template, position), cell);
    // An unknown ID still gets a floor, so the lane has no hole there. Floors are not entered in
    // Grid.
    if (ShouldSpawnFloor && (!piece || piece->RequiresFloor)) SpawnFloor(position);
}

void GenericGridLevelController::EnterElement(engine::SceneObject& instance, Vector2Int cell) {
    const auto element = instance.GetComponent<GridElementBase>();
    if (!element) {
        return engine::Log::Warning("Grid element " + engine::Quoted(instance.Name()) +
                                    " has no GridElementBase component");
    }
    // Must come first, since SetupMultipleBlockElement works out the children's cells from it.
    element->ElementCordinate = cell;
    if (element->IsMultipleBlockElement) return element->SetupMultipleBlockElement(Grid);
    Grid.Set(cell, element);
}

}  // namespace vantric
