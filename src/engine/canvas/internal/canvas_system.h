#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/internal/pointer_router.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/drawing.h"
#include "engine/scene/world.h"

namespace engine {

/// A graphic, with what it inherits from the canvases, groups and controls above it.
struct CanvasElement {
    const Graphic* Shown = nullptr;
    const Canvas* Root = nullptr;
    Color Tint = Color::White;
    bool TakesHits = true;
    bool IsOnOverlay = false;
    int SortOrder = 0;
    size_t Sequence = 0;
};

/// Keeps the canvases fitted and laid out, routes the pointer to them, and draws the overlays.
class CanvasSystem : public System, public Overlay {
public:
    CanvasSystem();

    // Each is known until it is destroyed.
    void Add(Canvas& canvas) { _canvases.emplace_back(canvas); }
    void Add(LayoutGroup& group) { _layoutGroups.emplace_back(group); }

    /// Follows what has changed: the screen, the cameras, the children of layout groups.
    void Refresh();
    /// What is shown, in the order of drawing. Good until the next call.
    std::span<const CanvasElement> ElementsFromBack();

private:
    void Run(Phase phase) override;
    void DrawOverlay(DrawList& list) override;
    void FitCanvases();
    void ArrangeGroups();
    void Collect(const Transform& node, CanvasElement inherited);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<LayoutGroup>> _layoutGroups;
    std::vector<CanvasElement> _elements;
    PointerRouter _pointer;
};

}  // namespace engine
