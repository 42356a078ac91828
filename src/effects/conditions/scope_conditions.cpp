/*
 * Describes the shareable run-count condition, including members inherited from its template, and
 * the component that tries out each kind of condition.
 */
#include "effects/conditions/scope_conditions.h"

namespace vantric {

ENGINE_DESCRIBE(ExecutionScopeConsumableCountSerializableCondition, ScopeMode, UseLocalConditionForOtherModes,
                LocalCondition, GetScopedCondition, Initialize, GlobalInitialize, Deinitialize,
                InitializeLocalCondition)
ENGINE_DESCRIBE(TestSerializableConditions, ExecutionModuloCount, ExecutionConsumableCount, ExecutionChance,
                ExecutionTimeSinceLastCall, ScopeConsumableCount)

}  // namespace vantric
