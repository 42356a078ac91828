#pragma once

#include "modes/templates/track_level_builder.h"

namespace vantric {

using TintSprint2ColorData = GenericCurveColorData;

/// A level of the colour runner.
class LevelDataSerializable_TintSprint2 : public TrackLevelData {
    ENGINE_CLASS(LevelDataSerializable_TintSprint2, TrackLevelData)
};

/// The asset of a level of the colour runner.
class LevelDataSO_TintSprint2 : public TextLevelAsset<LevelDataSerializable_TintSprint2> {
    ENGINE_CLASS(LevelDataSO_TintSprint2, LevelDataFromTextBaseSO)
};

/// A component of a piece that wants its cell's colour.
class ITintSprint2ColorDataSetupable {
public:
    virtual ~ITintSprint2ColorDataSetupable() = default;
    virtual void Setup(const TintSprint2ColorData& data) = 0;
};

/// Builds a level of the colour runner, with each lane's cells at even fractions of the ribbon, not even distances.
class TintSprint2LevelController : public TrackLevelBuilder {
public:
    void CreateFromTemplate(engine::Ref<engine::SceneObject> original, engine::Vector3 position,
                            engine::Vector3 forward, engine::Vector3 up, const std::string& colorID);

private:
    std::shared_ptr<TrackLevelData> CurrentLevel() const override;
    void Place(const LevelPiece& piece, const Placement& placement) override;

    ENGINE_CLASS(TintSprint2LevelController, TrackLevelBuilder)
};

}  // namespace vantric
