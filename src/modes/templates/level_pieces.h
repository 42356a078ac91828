#pragma once

#include <unordered_map>

#include "engine/engine.h"

namespace vantric {

/// What a cell of a level's text stands for.
struct GenericStraightRunnerLevelSerializableData {
    std::string ID;
    /// May be empty.
    engine::Ref<engine::SceneObject> Template;
    bool RequiresFloor = false;

    ENGINE_STRUCT(GenericStraightRunnerLevelSerializableData)
};

using LevelPiece = GenericStraightRunnerLevelSerializableData;

/// Finds pieces by their exact ID. Of two with one ID, the first counts.
class PieceTable {
public:
    PieceTable() = default;
    explicit PieceTable(const std::vector<LevelPiece>& pieces);

    /// Null for an unknown ID.
    const LevelPiece* Find(const std::string& id) const;

private:
    std::unordered_map<std::string, LevelPiece> _pieces;
};

/// A list of pieces that several builders share.
class GenericStraightRunnerLevelContainerDataSO : public engine::Asset {
public:
    std::vector<LevelPiece> DataList;

    /// None for an unknown ID.
    engine::Ref<engine::SceneObject> GetObjectForID(const std::string& id) const;

    ENGINE_CLASS(GenericStraightRunnerLevelContainerDataSO, engine::Asset)
};

}  // namespace vantric
