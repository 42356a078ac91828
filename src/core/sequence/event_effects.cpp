/*
 * Raises a scene event and completes the step within the same call.
 */
#include "core/sequence/event_effects.h"

#include "core/util/check_index.h"

namespace vantric {

ENGINE_DESCRIBE(EventEffect, ExecuteEvent)
ENGINE_DESCRIBE(SwitchEventEffect, SetIndex, _currentIndex, _eventList)

void EventEffect::CustomExecute() {
    ExecuteEvent.Invoke();
    Complete();
}

void SwitchEventEffect::CustomExecute() {
    // A failed check returns before Complete, so the step does not report itself done.
    if (!CheckIndex(_eventList, _currentIndex, "_eventList", this)) return;
    _eventList[_currentIndex].Invoke();
    Complete();
}

}  // namespace vantric
