/*
 * Finds level pieces by ID, either in a hash table built once from a list or by scanning the
 * shared asset's list at each call.
 */
#include "modes/templates/level_pieces.h"

namespace vantric {

ENGINE_DESCRIBE(GenericStraightRunnerLevelSerializableData, ID, Template, RequiresFloor)
ENGINE_DESCRIBE(GenericStraightRunnerLevelContainerDataSO, DataList, GetObjectForID)

PieceTable::PieceTable(const std::vector<LevelPiece>& pieces) {
    // An ID already present is left alone, which makes the first win. The table keeps copies, so
    // later changes to the list do not reach it.
    for (const LevelPiece& piece : pieces) _pieces.try_emplace(piece.ID, piece);
}

const LevelPiece* PieceTable::Find(const std::string& id) const {
    const auto found = _pieces.find(id);
    return found == _pieces.end() ? nullptr : &found->second;
}

engine::Ref<engine::SceneObject> GenericStraightRunnerLevelContainerDataSO::GetObjectForID(
    const std::string& id) const {
    const auto found = std::ranges::find(DataList, id, &LevelPiece::ID);
    return found == DataList.end() ? nullptr : found->Template;
}

}  // namespace vantric
