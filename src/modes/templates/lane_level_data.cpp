/*
 * Lists the members of the lane level and its asset for the engine's description macro.
 */
#include "modes/templates/lane_level_data.h"

namespace vantric {

ENGINE_DESCRIBE(LevelDataSerializable_GenericRunnerLanes, Data, CustomDataStringList, SeparatorToken, ParseLevelData)
ENGINE_DESCRIBE(LevelDataSO_GenericRunnerLanes, LevelDataSerializable)

}  // namespace vantric
