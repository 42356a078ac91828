/*
 * Decides by random draw, and describes conditions based on chance, counts and elapsed time.
 */
#include "effects/conditions/execution_conditions.h"

namespace vantric {

ENGINE_DESCRIBE(SerializableConditionBase, IsValid, Consume, Reset)
ENGINE_DESCRIBE(SerializableIDConditionBase, ID)
ENGINE_DESCRIBE(ExecutionChanceSerializableCondition, Chance)
ENGINE_DESCRIBE(ExecutionConsumableCountSerializableCondition, StartExecutionCount)
ENGINE_DESCRIBE(ExecutionModuloCountSerializableCondition, Modulo)
ENGINE_DESCRIBE(ExecutionTimeSinceLastCallSerializableCondition, MinTimeSinceLastCall, DateTimeNowTotalSeconds)

bool ExecutionChanceSerializableCondition::IsValid() {
    // Only the first call after a reset draws: with Chance 0.5, a draw of 0.3 stays valid until
    // Consume.
    if (!std::exchange(_isReady, true)) _isNextChanceValid = engine::Random::Value() <= Chance;
    return _isNextChanceValid;
}

float ExecutionTimeSinceLastCallSerializableCondition::ConvertToUnixTimestamp(engine::WallTime date) {
    // floor rounds towards the past, so half a second before 1970 gives -1, not 0.
    return static_cast<float>(std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count());
}

}  // namespace vantric
