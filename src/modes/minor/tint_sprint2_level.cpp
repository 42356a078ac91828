/*
 * Connects the track builder to this mode: it hands over the level manager's current level as this
 * mode's type, and spawns a piece for each placement it is given. The level manager must exist by
 * the time the level is asked for.
 */
#include "modes/minor/tint_sprint2_level.h"

#include "core/flow/level_manager.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(LevelDataSerializable_TintSprint2)
ENGINE_DESCRIBE(LevelDataSO_TintSprint2, LevelDataSerializable)
ENGINE_DESCRIBE(TintSprint2LevelController, CreateFromTemplate)

void TintSprint2LevelController::CreateFromTemplate(engine::Ref<engine::SceneObject> original, Vector3 position,
                                                    Vector3 forward, Vector3 up, const std::string& colorID) {
    // Names the interface through which this mode's pieces take their colour.
    Spawn<ITintSprint2ColorDataSetupable>(original, position, forward, up, colorID);
}

std::shared_ptr<TrackLevelData> TintSprint2LevelController::CurrentLevel() const {
    return LevelManager::Instance()->CurrentLevelDataAs<LevelDataSerializable_TintSprint2>();
}

void TintSprint2LevelController::Place(const LevelPiece& piece, const Placement& placement) {
    CreateFromTemplate(piece.Template, placement.Position, placement.Forward, placement.Up, placement.ColorID);
}

}  // namespace vantric
