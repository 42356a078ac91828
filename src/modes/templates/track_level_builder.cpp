/*
 * Turns the parsed lanes of the current level into pieces placed along a ribbon. Setup indexes the
 * lists, parses the level, picks the ribbon and gives the subclass a chance to prepare; then each
 * cell becomes a position and a frame on the ribbon, which the subclass's Place receives. While a
 * level brings its own track, MeshGenerator points into the copy of it, and Unsetup puts the
 * scene's ribbon back.
 */
#include "modes/templates/track_level_builder.h"

#include "core/util/list_utility_hyp.h"
#include "geometry/curves/sampling.h"

namespace vantric {

namespace {

std::string UnknownColor(const std::string& id) {
    return "No colour has the ID " + engine::Quoted(id) + ".";
}

}  // namespace

ENGINE_DESCRIBE(GenericCurveColorData, ID, Color, Material)
ENGINE_DESCRIBE(TrackLevelBuilder, MeshGenerator, ColorDataList, UseFixedWantedLevelDuration, LevelSpeedUnitsPerSecond,
                SpawnWidth, UseColors, AlwaysGenerateMesh, LevelPieceList, LevelInstance, InstanceList, InitialColorID,
                TotalWantedLevelDuration, GetColorDataByID)

void TrackLevelBuilder::Setup() {
    IndexListsOnce();
    const auto level = CurrentLevel();
    level->ConvertStringsToData();
    // If either step refuses, no lane is built and the duration keeps its earlier value.
    if (!PrepareTrack(level->Template) || !WhenTrackReady()) return;
    BuildLanes(level->Data);
    // A ribbon 250 units long at 10 units per second gives 25 seconds.
    if (!UseFixedWantedLevelDuration) TotalWantedLevelDuration = MeshGenerator->TotalLength / LevelSpeedUnitsPerSecond;
}

void TrackLevelBuilder::Unsetup(bool) {
    engine::Destroy(LevelInstance);
    ListUtilityHyp::DestroyObjects(InstanceList);
    RestoreSceneRibbon();
}

GenericCurveColorData TrackLevelBuilder::GetColorDataByID(const std::string& id) const {
    const auto found = _idToColorData.find(id);
    if (found == _idToColorData.end()) throw engine::Error(UnknownColor(id));
    return found->second;
}

void TrackLevelBuilder::IndexLists() {
    _idToTemplate = PieceTable(LevelPieceList);
    // The first entry with an ID wins; try_emplace ignores later duplicates.
    for (const GenericCurveColorData& color : ColorDataList) _idToColorData.try_emplace(color.ID, color);
}

void TrackLevelBuilder::IndexListsOnce() {
    // Both BeforeFirstFrame and Setup come through here, and whichever runs first does the work.
    if (!std::exchange(_areListsIndexed, true)) IndexLists();
}

bool TrackLevelBuilder::CheckColor(const std::string& id) const {
    if (_idToColorData.contains(id)) return true;
    engine::Log::Error(UnknownColor(id), this);
    return false;
}

bool TrackLevelBuilder::PrepareTrack(engine::Ref<engine::SceneObject> ownTrack) {
    // Comes first so that a repeated set-up saves the scene's ribbon below, not the one of the
    // previous level's track.
    RestoreSceneRibbon();
    if (ownTrack) {
        LevelInstance = engine::Instantiate(ownTrack);
        // Saved even if null: a filled optional means that a swap took place, not that the scene
        // has a ribbon.
        _sceneRibbon = MeshGenerator;
        MeshGenerator = LevelInstance->GetComponentInChildren<BezierSegment3DMeshGenerator>();
    }
    if (!MeshGenerator) {
        engine::Log::Error("There is no ribbon to build the level along.", this);
        return false;
    }
    if (!MeshGenerator->HasGeneratedMesh || AlwaysGenerateMesh) MeshGenerator->GenerateMesh();
    return true;
}

void TrackLevelBuilder::RestoreSceneRibbon() {
    MeshGenerator = _sceneRibbon.value_or(MeshGenerator);
    _sceneRibbon.reset();
}

// The lanes are a copy, since a piece's hooks may have the level parsed again.
void TrackLevelBuilder::BuildLanes(std::vector<LaneData> lanes) {
    const int laneCount = static_cast<int>(lanes.size());
    for (int lane = 0; lane < laneCount; ++lane) {
        // With three lanes and a SpawnWidth of 4, the fractions 0, 0.5 and 1 give x = -2, 0 and 2.
        // A single lane runs along the middle.
        const float x = laneCount == 1 ? 0 : (SampleFraction(lane, laneCount) - 0.5f) * SpawnWidth;
        const auto& cells = lanes[lane].IDList;
        const int cellCount = static_cast<int>(cells.size());
        for (int cell = 0; cell < cellCount; ++cell) BuildCell(cells[cell], SampleFraction(cell, cellCount), x);
    }
}

void TrackLevelBuilder::BuildCell(const std::string& cell, float laneFraction, float x) {
    const auto parts = UseColors ? engine::Split(cell, '_') : std::vector{cell, std::string()};
    const LevelPiece* piece = _idToTemplate.Find(parts.front());
    // Tested before the colour, so a cell with an unknown piece goes to the subclass's hook and
    // logs no missing colour.
    if (!piece) return WhenPieceUnknown(parts.front());
    if (parts.size() < 2) return engine::Log::Error("The cell " + engine::Quoted(cell) + " names no colour.", this);
    if (!piece->Template) return;

    engine::Vector3 normal;
    engine::Vector3 forward;
    const engine::Vector3 middle = GetPositionForwardNormalForT(TrackFractionFor(laneFraction), normal, forward);
    // With normal (0, 1, 0) and forward (0, 0, 1) the cross product is (1, 0, 0), so a positive x
    // lies to the right. Normalizing keeps x in plain units of length.
    const engine::Vector3 position = middle + Cross(normal, forward).Normalized() * x;
    Place(*piece, {position, forward, normal, parts[1], laneFraction, x});
}

}  // namespace vantric
