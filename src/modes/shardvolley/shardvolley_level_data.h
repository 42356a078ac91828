#pragma once

#include "core/flow/level_data.h"

namespace vantric {

/// One ring of glasses on the turntable.
struct GlassSpawnData {
    float Radius = 0;
    /// Above the turntable's centre.
    float Height = 0;
    int GlassCount = 0;
    /// Degrees.
    float AngleOffset = 0;

    ENGINE_STRUCT(GlassSpawnData)
};

/// A level of glass rings, with the number of balls it should take.
class LevelDataSerializable_ShardVolley : public LevelDataBaseSerializable {
public:
    /// The par number of balls.
    int IdealBallCount = 1;
    std::vector<GlassSpawnData> GlassSpawnDataList;

    ENGINE_CLASS(LevelDataSerializable_ShardVolley, LevelDataBaseSerializable)
};

/// The asset of a level of glass rings.
class LevelDataSO_ShardVolley : public LevelDataBaseSO {
public:
    std::shared_ptr<LevelDataSerializable_ShardVolley> LevelDataSerializable =
        std::make_shared<LevelDataSerializable_ShardVolley>();

    std::shared_ptr<LevelDataBaseSerializable> GetSerializableLevelData() override { return LevelDataSerializable; }

    ENGINE_CLASS(LevelDataSO_ShardVolley, LevelDataBaseSO)
};

}  // namespace vantric
