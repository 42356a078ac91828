/*
 * Projects world bounds or a graphic's extent to screen pixels and reduces the points to an
 * upright rectangle, so that two things can be compared as they appear in the picture.
 */
#include "support/on_screen.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace test {
namespace {

using namespace engine;

/// The smallest upright rectangle that holds the points, seen along z.
Rect Around(std::span<const Vector3> points) {
    Bounds box{points.front(), {}};
    for (const Vector3 point : points) box.Include(point);
    return {box.Min().x, box.Min().y, box.Size.x, box.Size.y};
}

}  // namespace

Rect OnScreen(const Component& part) {
    std::vector<Vector3> corners;
    for (const auto& renderer : part.GetComponentsInChildren<Renderer>()) {
        const Bounds box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits choose a side on x, y and z: corner 6 is binary 110 and gives (0, 1,
            // 1).
            const Vector3 share{float(corner & 1), float((corner >> 1) & 1), float((corner >> 2) & 1)};
            corners.push_back(Camera::Main()->WorldToScreenPoint(box.Min() + Scale(box.Size, share)));
        }
    }
    return Around(corners);
}

Rect OnScreen(const Graphic& graphic) {
    const Rect extent = graphic.Extent();
    const auto canvas = graphic.GetComponentInParent<Canvas>();
    std::vector<Vector3> corners;
    for (const Vector2 corner : {extent.Min(), extent.Max()}) {
        // The extent is in the graphic's own space, so it goes through its transform before the
        // canvas maps it to pixels.
        corners.push_back(ToVector3(canvas->WorldToScreen(graphic.GetTransform().TransformPoint(ToVector3(corner)))));
    }
    return Around(corners);
}

bool Overlap(const Rect& a, const Rect& b) {
    // Touching edges do not count as an overlap.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

}  // namespace test
