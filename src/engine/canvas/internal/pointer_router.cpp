/*
 * Follows each finger from press to release and turns its touches into press, click and drag
 * events. A press looks for what it hit and fixes the nearest running handler of each kind at or
 * above it. Later touches of that finger go to those targets, wherever it moves. On release the
 * gesture is taken off the list first, and then its closing events are sent.
 */
#include "engine/canvas/internal/pointer_router.h"

#include "engine/canvas/hit_test.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

/// How many pixels a press must move to become a drag.
constexpr float DragThreshold = 6;

template <class Handler>
Handler* AsRunning(Component* component) {
    // Handlers that are disabled or on inactive objects are passed over, both in choosing a target
    // and in sending to it.
    return component && component->IsActiveAndEnabled() ? CastTo<Handler>(component) : nullptr;
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<Graphic> hit) {
    Ref<SceneObject> found;
    if (!hit) return found;
    hit->VisitComponents(Reach::Ancestors, Inactive::Include, [&](Component& component) {
        if (AsRunning<Handler>(&component)) found = component.GetSceneObject();
        return static_cast<bool>(found);
    });
    return found;
}

template <class Handler>
void Send(Ref<SceneObject> target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // A handler may destroy the target or change its components, so both are looked up afresh at
    // each step.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i];
        if (Handler* handler = AsRunning<Handler>(component)) {
            Guarded(component, "A pointer handler", [&] { (handler->*hook)(event); });
        }
    }
}

}  // namespace

void PointerRouter::RouteTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) Begin(touch);
        const auto gesture =
            std::ranges::find(_gestures, touch.Finger, [](const Gesture& known) { return known.Event.Finger; });
        // A finger that went down on nothing has no gesture, and is ignored until it is pressed
        // again.
        if (gesture == _gestures.end()) continue;
        Move(*gesture, touch);
        if (!touch.IsOver()) continue;
        // A copy, because erasing leaves the iterator invalid while End still needs the gesture.
        Gesture ended = *gesture;
        // Without a click target no click can be sent, while the press and drag targets still
        // learn of the end.
        if (touch.Phase == TouchPhase::Canceled) ended.ClickTarget = {};
        _gestures.erase(gesture);
        End(ended);
    }
}

void PointerRouter::Begin(const Touch& touch) {
    const Ref<Graphic> hit = HitTest::At(touch.Position);
    if (!hit) return;
    const PointerEvent event{touch.Finger, touch.Position, touch.Position, {}, hit->GetSceneObject()};
    _gestures.push_back(
        {event, NearestWith<PressHandler>(hit), NearestWith<ClickHandler>(hit), NearestWith<DragHandler>(hit)});
    Send(_gestures.back().PressTarget, &PressHandler::WhenPointerDown, event);
}

void PointerRouter::Move(Gesture& gesture, const Touch& touch) {
    PointerEvent& event = gesture.Event;
    event.Position = touch.Position;
    event.Movement = touch.Movement;
    // A finger that rests sends no drag events, though its position is up to date by now.
    if (!gesture.DragTarget || touch.Movement == Vector2::Zero) return;
    if (!gesture.IsDragging) {
        // Measured from the press and not from the last touch, so slow movement adds up: two moves
        // of 3 pixels the same way reach the threshold. Once begun, a drag goes on even if the
        // finger returns.
        if (Distance(event.Position, event.PressPosition) < DragThreshold) return;
        gesture.IsDragging = true;
        Send(gesture.DragTarget, &DragHandler::WhenDragBegan, event);
    }
    Send(gesture.DragTarget, &DragHandler::WhenDragged, event);
}

void PointerRouter::End(const Gesture& gesture) {
    // A button inside a dragged list loses its click to the drag. An object that handles both gets
    // both.
    const bool isTakenByDrag = gesture.IsDragging && gesture.DragTarget != gesture.ClickTarget;
    // The finger must be released over the same click target it pressed. This is settled before
    // any event is sent, so what the pointer-up handler does to the scene cannot change it.
    const bool isClick =
        !isTakenByDrag && NearestWith<ClickHandler>(HitTest::At(gesture.Event.Position)) == gesture.ClickTarget;
    // The order is fixed: pointer up, then the click, then the end of the drag.
    Send(gesture.PressTarget, &PressHandler::WhenPointerUp, gesture.Event);
    if (isClick) Send(gesture.ClickTarget, &ClickHandler::WhenClicked, gesture.Event);
    if (gesture.IsDragging) Send(gesture.DragTarget, &DragHandler::WhenDragEnded, gesture.Event);
}

}  // namespace engine
