#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/event_trigger.h"

namespace vantric {

/// Wiring code to the interface's controls. Every call adds an entry, so a callback given twice is called twice.
class UIUtilityHyp {
public:
    /// It may take the event or ignore it.
    using Callback = engine::Listener<engine::PointerEvent>;

    static void AddEventType(engine::EventTrigger& trigger, engine::PointerEventKind kind, Callback callback);
    static void AddTriggerEventPointerDown(engine::Button& button, Callback action);
    static void OnButtonDown(engine::Button& button, Callback action) { AddTriggerEventPointerDown(button, action); }
    static void Switch(engine::Toggle& toggle) { toggle.SetIsOn(!toggle.IsOn()); }
};

}  // namespace vantric
