/*
 * These steps put off Complete: one until a timer ends, the other until Continue is called while
 * _canContinue is true.
 */
#include "core/sequence/waiting_effects.h"

namespace vantric {

ENGINE_DESCRIBE(DelayEffect, _delay)
ENGINE_DESCRIBE(ExternallyEnabledEffect, SetCanContinue, Continue, _canContinue)

engine::Routine DelayEffect::CRT() {
    co_await engine::Seconds(_delay);
    Complete();
}

void ExternallyEnabledEffect::Continue() {
    if (_canContinue) Complete();
}

}  // namespace vantric
