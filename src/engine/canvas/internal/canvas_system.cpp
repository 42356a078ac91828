/*
 * Walks the scene below each enabled root canvas and flattens it into one list of graphics,
 * ordered from back to front. Tint, hit-taking and sort order are passed down during the walk.
 * Canvases are fitted at the input phase, touches are routed at the pointer phase, and fitting and
 * layout run together at the drawing phase. The overlay pass refreshes again before it paints, so
 * it shows the latest layout. The list is one buffer that every collection clears and refills.
 */
#include "engine/canvas/internal/canvas_system.h"

#include "engine/canvas/controls.h"
#include "engine/canvas/internal/painter.h"

namespace engine {
namespace {

/// An outer group may resize an inner one that has had its turn already; so many rounds settle any sane nesting.
constexpr int MostLayoutRounds = 8;

/// Adds what one component passes down to its object and those below. Answers false when it hides them.
bool Inherit(CanvasElement& element, Component& component) {
    // A disabled canvas hides its whole subtree, whereas any other disabled component merely
    // passes nothing on.
    if (const auto* canvas = CastTo<Canvas>(&component)) {
        if (canvas->OverrideSorting) element.SortOrder = canvas->SortOrder;
        return canvas->IsEnabled();
    }
    if (!component.IsEnabled()) return true;
    if (const auto* control = CastTo<Control>(&component)) {
        element.Tint = element.Tint * control->Tint();
    } else if (const auto* group = CastTo<CanvasGroup>(&component)) {
        element.Tint.a *= Clamp01(group->Alpha());
        element.TakesHits = element.TakesHits && group->TakesHits;
    }
    return true;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    Drawing::AddOverlay(*this);
}

void CanvasSystem::Refresh() {
    FitCanvases();
    ArrangeGroups();
}

std::span<const CanvasElement> CanvasSystem::ElementsFromBack() {
    _elements.clear();
    for (const Ref<Canvas> canvas : _canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled() || &canvas->RootCanvas() != canvas.Get()) continue;
        Collect(canvas->GetTransform(),
                {.Root = canvas.Get(), .IsOnOverlay = canvas->IsOverlay(), .SortOrder = canvas->SortOrder});
    }
    // False sorts before true, so overlay elements come last. The sort is not stable, so Sequence
    // settles ties: what the walk met later is drawn later, on top.
    std::ranges::sort(_elements, {}, [](const CanvasElement& element) {
        return std::tuple(element.IsOnOverlay, element.SortOrder, element.Sequence);
    });
    return _elements;
}

void CanvasSystem::Run(Phase phase) {
    if (phase == Phase::Input) FitCanvases();
    if (phase == Phase::Pointer) _pointer.RouteTouches();
    if (phase == Phase::Drawing) Refresh();
}

void CanvasSystem::DrawOverlay(DrawList& list) {
    Refresh();
    auto& painter = GetSystem<Painter>();
    for (const CanvasElement& element : ElementsFromBack()) {
        if (element.IsOnOverlay) painter.Draw(*element.Shown, element.Tint, list, nullptr);
    }
}

void CanvasSystem::FitCanvases() {
    std::erase_if(_canvases, [](Ref<Canvas> canvas) { return !canvas; });
    for (const Ref<Canvas> canvas : _canvases) canvas->FollowMode();
}

void CanvasSystem::ArrangeGroups() {
    std::erase_if(_layoutGroups, [](Ref<LayoutGroup> group) { return !group; });
    bool hasArranged = true;
    // Stops early after a round in which no group had anything to arrange.
    for (int round = 0; hasArranged && round < MostLayoutRounds; ++round) {
        hasArranged = false;
        for (const Ref<LayoutGroup> group : _layoutGroups) {
            if (group->IsActiveAndEnabled() && group->ArrangeIfChanged()) hasArranged = true;
        }
    }
}

// `inherited` is a copy for each node, so what one child adds never reaches its siblings.
void CanvasSystem::Collect(const Transform& node, CanvasElement inherited) {
    const SceneObject& object = node.GetSceneObject();
    if (!object.IsActiveSelf()) return;
    // This loop must finish before the next one starts: a group then affects the graphics on its
    // own object whichever of them comes first.
    for (Component* component : object.Components().subspan(1)) {
        if (!Inherit(inherited, *component)) return;
    }
    for (Component* component : object.Components().subspan(1)) {
        inherited.Shown = CastTo<Graphic>(component);
        inherited.Sequence = _elements.size();
        if (inherited.Shown && component->IsEnabled()) _elements.push_back(inherited);
    }
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), inherited);
}

}  // namespace engine
