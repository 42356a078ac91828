/*
 * Runs effects at a chosen lifecycle moment, or repeatedly from a coroutine that waits a random
 * time between events.
 */
#include "effects/conditions/self_activated_effects.h"

#include "core/util/vector_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(EffectBase, Execute)
ENGINE_DESCRIBE(EffectSelfActivatedBase, ActivationTriggerType, ConditionList)
ENGINE_DESCRIBE(EffectConditionEventBase, Event)
ENGINE_DESCRIBE(RepeatedRandomTimedEffect, _initialDelayRange, _loopDelayRange, _startOnEnable, Event, Execute, Stop)

void EffectSelfActivatedBase::ExecuteIfChosen(TriggerType moment) {
    if (moment == ActivationTriggerType) Execute();
}

void RepeatedRandomTimedEffect::WhenEnabled() {
    if (_startOnEnable) Execute();
}

engine::Routine RepeatedRandomTimedEffect::CRT() {
    const float initialDelay = VectorUtilityHyp::Random(_initialDelayRange);
    // A delay of zero or less skips this wait, so the first event comes without suspending.
    if (initialDelay > 0) co_await engine::Seconds(initialDelay);
    // The loop has no exit of its own and runs until Stop ends it by name.
    while (true) {
        Event.Invoke();
        co_await engine::Seconds(VectorUtilityHyp::Random(_loopDelayRange));
    }
}

}  // namespace vantric
