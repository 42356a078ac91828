#pragma once

#include "modes/templates/grid_element.h"
#include "modes/templates/straight_runner_level_controller.h"

namespace vantric {

/// Builds a lane-text level as a grid for sliding play: each line is a row along x (a lane), each cell a column along
/// z, and each placed piece with a grid element is entered at its (lane, cell). The end of a level is scene data.
class GenericGridLevelController : public GenericStraightRunnerLevelController {
public:
    /// Replaced at each set-up; it keeps its last content after the unset-up.
    GridSlots Grid;

    void Setup() override;
    /// The most cells in a lane of the current level.
    int FindMaxGridHeight() const;
    /// Every existing element of that type, lane by lane and, within a lane, cell by cell.
    std::vector<engine::Ref<GridElementBase>> FindAllTilesOfType(const std::string& elementID) const;
    /// Where a cell of the last built level lies, under the level's root.
    engine::Vector3 CellPosition(engine::Vector2Int cell) const;

private:
    void BuildGridCell(const PieceTable& pieces, const std::string& id, engine::Vector2Int cell);
    void EnterElement(engine::SceneObject& instance, engine::Vector2Int cell);

    int _laneCount = 0;

    ENGINE_CLASS(GenericGridLevelController, GenericStraightRunnerLevelController)
};

}  // namespace vantric
