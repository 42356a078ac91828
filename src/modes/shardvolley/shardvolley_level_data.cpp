/*
 * Lists the members of the ring, the level and its asset for the engine, without logic of its own.
 */
#include "modes/shardvolley/shardvolley_level_data.h"

namespace vantric {

ENGINE_DESCRIBE(GlassSpawnData, Radius, Height, GlassCount, AngleOffset)
ENGINE_DESCRIBE(LevelDataSerializable_ShardVolley, IdealBallCount, GlassSpawnDataList)
ENGINE_DESCRIBE(LevelDataSO_ShardVolley, LevelDataSerializable)

}  // namespace vantric
