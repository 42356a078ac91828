/*
 * Draws a canvas's graphics, or a mesh text that is on no canvas, into the draw list of one
 * camera. The canvas system supplies the elements in order and the painter draws them, tinted by
 * this renderer. `WorldBounds` measures the graphics themselves.
 */
#include "engine/canvas/internal/canvas_renderer.h"

#include "engine/canvas/internal/canvas_system.h"
#include "engine/canvas/internal/painter.h"
#include "engine/canvas/text.h"

namespace engine {

ENGINE_DESCRIBE(CanvasRenderer)

CanvasRenderer& CanvasRenderer::Of(SceneMember& member) {
    const Ref<CanvasRenderer> existing = member.GetComponent<CanvasRenderer>();
    return existing ? *existing : *member.AddComponent<CanvasRenderer>();
}

Bounds CanvasRenderer::WorldBounds() const {
    std::optional<Bounds> whole;
    VisitComponents(Reach::Descendants, Inactive::Skip, [&](Component& component) {
        if (const auto* graphic = CastTo<Graphic>(&component)) {
            const Rect extent = graphic->Extent();
            const Bounds local{ToVector3(extent.Center()), ToVector3(extent.Size())};
            const Bounds part = local.Transformed(graphic->GetTransform().LocalToWorld());
            // Starting from the first part keeps the world's origin out of the bounds.
            if (!whole) whole = part;
            whole->Include(part);
        }
        return false;
    });
    return whole.value_or(Bounds{GetTransform().Position(), {}});
}

void CanvasRenderer::Draw(DrawList& list) {
    auto& painter = GetSystem<Painter>();
    const Camera& viewer = list.Viewer();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) {
        const Ref<MeshText> text = GetComponent<MeshText>();
        if (text && text->IsEnabled()) painter.Draw(*text, Tint, list, &viewer);
        return;
    }
    const bool isShown = canvas->Mode == CanvasMode::World || canvas->Viewer() == &viewer;
    // Only the renderer on the canvas's own object draws, or elements would appear once for each
    // renderer below it.
    if (!isShown || &canvas->GetSceneObject() != &GetSceneObject()) return;
    for (const CanvasElement& element : GetSystem<CanvasSystem>().ElementsFromBack()) {
        // The system's list is not limited to this canvas, so others are skipped by their root.
        if (element.Root == canvas.Get()) painter.Draw(*element.Shown, element.Tint * Tint, list, &viewer);
    }
}

}  // namespace engine
