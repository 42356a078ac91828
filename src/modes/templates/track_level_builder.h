#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "geometry/curves/bezier_segment_3d_mesh_generator.h"
#include "modes/templates/level_pieces.h"
#include "modes/templates/track_level_data.h"

namespace vantric {

/// What the colour part of a cell stands for.
struct GenericCurveColorData {
    std::string ID;
    engine::Color Color = engine::Color::White;
    engine::Ref<engine::Material> Material;

    ENGINE_STRUCT(GenericCurveColorData)
};

/// Builds the current level along a ribbon: the lanes spread evenly across it, each stretched from end to end.
/// A subclass says how the cells are spaced, and what a piece is told.
class TrackLevelBuilder : public GameplayBehaviourBase {
public:
    /// The scene's ribbon; during a level that brings its own track, that one's.
    engine::Ref<BezierSegment3DMeshGenerator> MeshGenerator;
    std::vector<GenericCurveColorData> ColorDataList;
    /// Otherwise each set-up works `TotalWantedLevelDuration` out from the track's length and the speed.
    bool UseFixedWantedLevelDuration = true;
    float LevelSpeedUnitsPerSecond = 10;
    /// Between the outermost lanes.
    float SpawnWidth = 4;
    /// Whether cells are "piece_colour".
    bool UseColors = true;
    bool AlwaysGenerateMesh = true;
    std::vector<LevelPiece> LevelPieceList;
    /// The copy of the level's own track.
    engine::Ref<engine::SceneObject> LevelInstance;
    std::vector<engine::Ref<engine::SceneObject>> InstanceList;
    // These two are for other components to read.
    std::string InitialColorID = "0";
    float TotalWantedLevelDuration = 1;

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;

    /// Throws for an unknown ID.
    GenericCurveColorData GetColorDataByID(const std::string& id) const;
    engine::Vector3 GetPositionForwardNormalForT(float t, engine::Vector3& normal, engine::Vector3& forward) const {
        return MeshGenerator->GetPositionForwardNormalForT(t, normal, forward);
    }

protected:
    /// Where a piece goes, and what its cell says of it.
    struct Placement {
        engine::Vector3 Position;
        engine::Vector3 Forward;
        engine::Vector3 Up;
        std::string ColorID;
        float LaneFraction = 0;
        /// To the right of the track's middle.
        float X = 0;
    };

    virtual std::shared_ptr<TrackLevelData> CurrentLevel() const = 0;
    virtual void Place(const LevelPiece& piece, const Placement& placement) = 0;
    /// The ribbon is ready, and no piece has been placed yet. Answers whether the pieces can be placed.
    virtual bool WhenTrackReady() { return true; }
    virtual float TrackFractionFor(float laneFraction) const { return laneFraction; }
    virtual void WhenPieceUnknown(const std::string& /*id*/) const {}
    /// Runs once, before the first frame or the first set-up: later changes to the lists are not seen.
    virtual void IndexLists();

    /// Places and lists a copy, and hands its colour to its `ColorReceiver`, if it has one.
    template <class ColorReceiver>
    engine::Ref<engine::SceneObject> Spawn(engine::Ref<engine::SceneObject> original, engine::Vector3 position,
                                           engine::Vector3 forward, engine::Vector3 up, const std::string& colorID) {
        const auto instance = engine::Instantiate(original, position, engine::Quaternion::LookRotation(forward, up));
        InstanceList.push_back(instance);
        const auto receiver = instance->GetComponent<ColorReceiver>();
        if (receiver && CheckColor(colorID)) receiver->Setup(GetColorDataByID(colorID));
        return instance;
    }

    void BeforeFirstFrame() override { IndexListsOnce(); }

private:
    void IndexListsOnce();
    bool CheckColor(const std::string& id) const;
    /// Answers whether there is a ribbon to build along.
    bool PrepareTrack(engine::Ref<engine::SceneObject> ownTrack);
    void RestoreSceneRibbon();
    void BuildLanes(std::vector<LaneData> lanes);
    void BuildCell(const std::string& cell, float laneFraction, float x);

    PieceTable _idToTemplate;
    std::unordered_map<std::string, GenericCurveColorData> _idToColorData;
    bool _areListsIndexed = false;
    /// Held while a level's own ribbon stands in for it.
    std::optional<engine::Ref<BezierSegment3DMeshGenerator>> _sceneRibbon;

    ENGINE_CLASS(TrackLevelBuilder, GameplayBehaviourBase)
};

}  // namespace vantric
