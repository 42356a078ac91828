/*
 * Answers which graphic is under a screen point, and builds simulated clicks on that answer. `At`
 * refreshes the canvas system, then tests its elements until one passes its own switches, its
 * rectangle and the filters above it. The other functions ask `At`, so a simulated click is
 * refused wherever a real one would land on something else.
 */
#include "engine/canvas/hit_test.h"

#include "engine/canvas/internal/canvas_system.h"
#include "engine/device/screen.h"
#include "engine/reflect/text.h"

namespace engine {
namespace {

// The visit stops with true at the first enabled filter that refuses the point, hence the
// negation. Disabled filters have no say.
bool PassesFilters(const Graphic& graphic, Vector2 screenPoint) {
    return !graphic.VisitComponents(Reach::Ancestors, Inactive::Include, [&](Component& component) {
        const auto* filter = CastTo<HitFilter>(&component);
        return filter && component.IsEnabled() && !filter->AcceptsHit(screenPoint);
    });
}

bool IsHit(const CanvasElement& element, Vector2 screenPoint) {
    const Graphic& graphic = *element.Shown;
    if (!element.TakesHits || !graphic.TakesHits) return false;
    // The test uses the layout rectangle, not the painted shape, so the cut-off corners of a
    // rounded image still take hits.
    const std::optional<Vector2> point = element.Root->ScreenToLocal(graphic.GetTransform(), screenPoint);
    return point && LocalRectOf(graphic).Contains(*point) && PassesFilters(graphic, screenPoint);
}

}  // namespace

Ref<Graphic> HitTest::At(Vector2 screenPoint) {
    const Vector2 screen = ToVector2(Screen::Size());
    if (!Rect{0, 0, screen.x, screen.y}.Contains(screenPoint)) return {};
    auto& canvases = GetSystem<CanvasSystem>();
    canvases.Refresh();
    const std::span<const CanvasElement> elements = canvases.ElementsFromBack();
    // The elements run from back to front, so the first hit found from the end is the foremost.
    for (size_t i = elements.size(); i-- > 0;) {
        if (IsHit(elements[i], screenPoint)) return elements[i].Shown;
    }
    return {};
}

bool HitTest::IsPointerOverInterface() {
    return static_cast<bool>(At(Input::PointerPosition()));
}

bool HitTest::WasPressedOutside(const Transform& element) {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        if (touch.Phase != TouchPhase::Began) return false;
        const Ref<Graphic> hit = At(touch.Position);
        // A press on no graphic at all counts as outside too.
        return !hit || !hit->GetTransform().IsChildOf(element);
    });
}

Vector2 ClickablePointOf(const SceneObject& element) {
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
    if (!canvas) throw Error(Shown(element.Path(), LongestPath) + " is on no canvas");
    if (!element.IsActiveInHierarchy()) throw Error(Shown(element.Path(), LongestPath) + " is inactive");

    GetSystem<CanvasSystem>().Refresh();
    const Transform& transform = element.GetTransform();
    const Vector2 middle = canvas->WorldToScreen(transform.TransformPoint(ToVector3(LocalRectOf(element).Center())));
    const Ref<Graphic> hit = HitTest::At(middle);
    if (!hit) throw Error("nothing takes a hit on the middle of " + Shown(element.Path(), LongestPath));
    if (!hit->GetTransform().IsChildOf(transform)) {
        throw Error(Format("{0} takes the hit in place of {1}", Shown(hit->Path(), LongestPath),
                           Shown(element.Path(), LongestPath)));
    }
    return middle;
}

void ClickElement(const SceneObject& element, const std::function<void()>& runFrame) {
    const Vector2 point = ClickablePointOf(element);
    // A press that is still held ends first, where it is.
    InputFeed::SetButton(PointerButton::Left, false);
    // The release gets a frame of its own before the pointer moves. Otherwise the old press would
    // end at the new point.
    if (Input::IsHeld()) runFrame();
    InputFeed::MovePointer(point);
    for (const bool isDown : {true, false}) {
        InputFeed::SetButton(PointerButton::Left, isDown);
        runFrame();
    }
}

}  // namespace engine
