#pragma once

#include <set>

#include "geometry/curves/distance_table.h"
#include "modes/templates/track_level_builder.h"

namespace vantric {

/// A component of a piece that wants its cell's colour.
class ICurveColorDataSetupable {
public:
    virtual ~ICurveColorDataSetupable() = default;
    virtual void Setup(const GenericCurveColorData& colorData) = 0;
};

/// A component of a piece that wants its ID, its fraction `t` of its lane, and the lane's offset `x`.
class ICurveDataSetupable {
public:
    virtual ~ICurveDataSetupable() = default;
    virtual void Setup(const std::string& id, float t, float x) = 0;
};

/// Builds a level along a ribbon, with each lane's cells at even distances.
class GenericCurveLevelController : public TrackLevelBuilder {
public:
    /// Whether building warns of cells that name no piece.
    bool DebugLogInvalidCharacters = false;
    /// The piece IDs of which it never warns.
    std::vector<std::string> IgnoredCharactersList{"_"};

    void PresampleDistances() { _tLengthList = MeshGenerator->MeasureDistances(_sampleCount); }
    float GetTForDistance(float distance) const { return _tLengthList.FractionAt(distance); }
    void CreateFromTemplate(const std::string& id, engine::Ref<engine::SceneObject> original, engine::Vector3 position,
                            engine::Vector3 forward, engine::Vector3 up, const std::string& colorID, float t, float x);

private:
    std::shared_ptr<TrackLevelData> CurrentLevel() const override;
    void Place(const LevelPiece& piece, const Placement& placement) override;
    /// The measuring logs why it could not measure.
    bool WhenTrackReady() override {
        PresampleDistances();
        return !_tLengthList.IsEmpty();
    }
    float TrackFractionFor(float laneFraction) const override;
    void WhenPieceUnknown(const std::string& id) const override;
    void IndexLists() override;

    std::set<std::string> _ignoredCharactersSet;
    int _sampleCount = 100;
    DistanceTable _tLengthList;

    ENGINE_CLASS(GenericCurveLevelController, TrackLevelBuilder)
};

}  // namespace vantric
