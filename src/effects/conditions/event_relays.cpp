/*
 * Describes four relay components to the engine and matches texts and visibility changes to their
 * targets.
 */
#include "effects/conditions/event_relays.h"

namespace vantric {

ENGINE_DESCRIBE(BoolEventEffect, OnTrue, OnFalse, Trigger)
ENGINE_DESCRIBE(StringConditionEventEffect, AcceptableStringList, BypassEvent, Trigger)
ENGINE_DESCRIBE(LifecycleEventRelay, showedEvents, OnCreatedEvent, OnEnabledEvent, OnFirstFrameEvent, OnFrameEvent,
                OnPhysicsStepEvent, OnLateFrameEvent, OnDisabledEvent, OnDestroyedEvent, OnQuitEvent)
ENGINE_DESCRIBE(OnVisibleChangeDispatch)

void StringConditionEventEffect::Trigger(const std::string& id) {
    // The comparison is exact, and a text listed twice still raises the event once.
    if (std::ranges::count(AcceptableStringList, id) > 0) BypassEvent.Invoke();
}

void OnVisibleChangeDispatch::WhenEnabled() {
    Receiver = GetComponentInParent<IVisibleChangeDispatchReceiver>();
    // Disabling makes Report drop later visibility calls; enabling again repeats the search.
    if (!Receiver) SetEnabled(false);
}

void OnVisibleChangeDispatch::Report(bool isVisible) {
    if (IsEnabled() && Receiver) Receiver->VisibleChanged(isVisible);
}

}  // namespace vantric
