/*
 * Turns the pointer callbacks of the press, click and drag handlers into one kind value each. They
 * meet in `Raise`, which walks the entries and invokes the callbacks whose kind matches, handing
 * the pointer event on unchanged. The trigger keeps no state between events, so what happens
 * depends on the entries at that moment.
 */
#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/scene_event.h"

namespace engine {

enum class PointerEventKind { PointerDown, PointerUp, Click, BeginDrag, Drag, EndDrag };
ENGINE_ENUM(PointerEventKind, PointerDown, PointerUp, Click, BeginDrag, Drag, EndDrag)

/// What an event trigger calls for one kind of event.
struct EventTriggerEntry {
    PointerEventKind Kind = PointerEventKind::Click;
    SceneEvent<PointerEvent> Callback;

    ENGINE_STRUCT(EventTriggerEntry)
};

/// Relays the pointer's events on its object to scene events.
class EventTrigger : public BuiltInComponent, public PressHandler, public ClickHandler, public DragHandler {
public:
    // Entries are called in list order, and several may share a kind. With two `Click` entries,
    // one click calls both.
    std::vector<EventTriggerEntry> Entries;

private:
    void WhenPointerDown(const PointerEvent& event) override { Raise(PointerEventKind::PointerDown, event); }
    void WhenPointerUp(const PointerEvent& event) override { Raise(PointerEventKind::PointerUp, event); }
    void WhenClicked(const PointerEvent& event) override { Raise(PointerEventKind::Click, event); }
    void WhenDragBegan(const PointerEvent& event) override { Raise(PointerEventKind::BeginDrag, event); }
    void WhenDragged(const PointerEvent& event) override { Raise(PointerEventKind::Drag, event); }
    void WhenDragEnded(const PointerEvent& event) override { Raise(PointerEventKind::EndDrag, event); }
    void Raise(PointerEventKind kind, const PointerEvent& event) const;

    ENGINE_CLASS(EventTrigger, BuiltInComponent)
};

}  // namespace engine
