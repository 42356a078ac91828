/*
 * Places a level's pieces along a curve by distance rather than by the curve's own parameter. The
 * base builder asks for the level and for track fractions, and hands each piece to Place(), which
 * spawns it and passes on its data. The distance table must be measured before fractions are asked
 * for.
 */
#include "modes/templates/curve_level_controller.h"

#include "core/flow/level_manager.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(GenericCurveLevelController, DebugLogInvalidCharacters, IgnoredCharactersList, _sampleCount,
                PresampleDistances, GetTForDistance, CreateFromTemplate)

void GenericCurveLevelController::CreateFromTemplate(const std::string& id, engine::Ref<engine::SceneObject> original,
                                                     Vector3 position, Vector3 forward, Vector3 up,
                                                     const std::string& colorID, float t, float x) {
    const auto instance = Spawn<ICurveColorDataSetupable>(original, position, forward, up, colorID);
    // The receiver is optional: a piece without one is still spawned and coloured.
    if (const auto receiver = instance->GetComponent<ICurveDataSetupable>()) receiver->Setup(id, t, x);
}

std::shared_ptr<TrackLevelData> GenericCurveLevelController::CurrentLevel() const {
    return LevelManager::Instance()->CurrentLevelDataAs<LevelDataSerializable_GenericCurve>();
}

void GenericCurveLevelController::Place(const LevelPiece& piece, const Placement& placement) {
    // The piece gets its fraction of the lane, not the track fraction that TrackFractionFor()
    // returns.
    CreateFromTemplate(piece.ID, piece.Template, placement.Position, placement.Forward, placement.Up, placement.ColorID,
                       placement.LaneFraction, placement.X);
}

float GenericCurveLevelController::TrackFractionFor(float laneFraction) const {
    // On a track 200 long, a lane fraction of 0.25 becomes the distance 50, for which the table
    // gives the curve's fraction.
    return GetTForDistance(MeshGenerator->TotalLength * laneFraction);
}

void GenericCurveLevelController::WhenPieceUnknown(const std::string& id) const {
    // By default nothing is logged, and "_" stays silent even with the warnings on.
    if (!DebugLogInvalidCharacters || _ignoredCharactersSet.contains(id)) return;
    engine::Log::Warning("Invalid ID " + engine::Quoted(id));
}

void GenericCurveLevelController::IndexLists() {
    BaseClass::IndexLists();
    // The set drops duplicates. Warnings check it and not the list, so a change to the list counts
    // only after this has run.
    _ignoredCharactersSet.insert(IgnoredCharactersList.begin(), IgnoredCharactersList.end());
}

}  // namespace vantric
