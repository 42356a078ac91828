#include "engine/canvas/event_trigger.h"

namespace engine {

ENGINE_DESCRIBE(PointerEvent, Finger, Position, PressPosition, Movement, Pressed)
ENGINE_DESCRIBE(EventTriggerEntry, Kind, Callback)
ENGINE_DESCRIBE(EventTrigger, Entries)

void EventTrigger::Raise(PointerEventKind kind, const PointerEvent& event) const {
    // By index, and on a copy: a callback may add or remove entries.
    for (size_t i = 0, count = Entries.size(); i < std::min(count, Entries.size()); ++i) {
        if (Entries[i].Kind == kind) SceneEvent<PointerEvent>(Entries[i].Callback).Invoke(event);
    }
}

}  // namespace engine
