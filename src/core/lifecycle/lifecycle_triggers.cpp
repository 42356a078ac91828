#include "core/lifecycle/lifecycle_triggers.h"

#include "core/flow/gameplay_manager.h"

namespace vantric {

ENGINE_DESCRIBE(EnableTrigger, TriggerOnFirstEnable, OnEnableEvent)
ENGINE_DESCRIBE(DisableTrigger, TriggerOnFirstDisable, OnDisableEvent)
ENGINE_DESCRIBE(DestroyTrigger, OnDestroyEvent, _allowOnlyInGameplay)
ENGINE_DESCRIBE(InvokeTimedTrigger, Delay, InvokeOnEnable, Event, TriggerDelayedInvoke, TriggerDelayedInvokeCustomDelay,
                CancelDelayedInvoke, TriggerEventInvoke)

void EnableTrigger::WhenEnabled() {
    if (TriggerOnFirstEnable || _wasDisabled) OnEnableEvent.Invoke();
}

void DisableTrigger::WhenDisabled() {
    if (_isQuitting) return;
    if (!TriggerOnFirstDisable || !_wasDisabled) OnDisableEvent.Invoke();
    _wasDisabled = true;
}

void DestroyTrigger::WhenDestroyed() {
    if (_isQuitting) return;
    if (_allowOnlyInGameplay) {
        const auto manager = GameplayManager::Instance();
        if (!manager || !manager->IsInGameplay()) return;
    }
    OnDestroyEvent.Invoke();
}

void InvokeTimedTrigger::TriggerDelayedInvokeCustomDelay(float delay) {
    CallLater("TriggerEventInvoke", delay, &InvokeTimedTrigger::TriggerEventInvoke);
}

void InvokeTimedTrigger::WhenEnabled() {
    if (InvokeOnEnable) TriggerDelayedInvoke();
}

void InvokeTimedTrigger::WhenDisabled() {
    if (InvokeOnEnable) CancelDelayedInvoke();
}

}  // namespace vantric
