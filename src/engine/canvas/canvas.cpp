/*
 * Fits an outermost canvas to the screen or to its camera's view, and converts points between the
 * screen and its elements. Mode, camera, scaling and reference size are read from the root canvas,
 * so an inner canvas gives the same answers as the outermost. `FollowMode` leads to `FitToScreen`,
 * which works out size and pose, and then to `Place`, which writes the pose.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/internal/canvas_renderer.h"
#include "engine/canvas/internal/canvas_system.h"
#include "engine/device/screen.h"

namespace engine {

ENGINE_DESCRIBE(Canvas, Mode, Scaling, ReferenceSize, Camera, PlaneDistance, SortOrder, OverrideSorting, ScaleFactor)
ENGINE_DESCRIBE(CanvasGroup, Interactable, TakesHits, ENGINE_STORED(Alpha, _alpha))

const Canvas& Canvas::RootCanvas() const {
    // The search starts at the parent, so a canvas does not find itself, and repeats from each
    // canvas found until none is further out.
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

Ref<Camera> Canvas::Viewer() const {
    const Canvas& root = RootCanvas();
    if (root.Mode == CanvasMode::Overlay) return {};
    return root.Camera ? root.Camera : engine::Camera::Main();
}

// With a reference of 540 by 960, a screen of 1080 by 2400 gives 2 by width and 2.5 by height.
// `Expand` takes 2, making the canvas 540 by 1200 units; `MatchHeight` takes 2.5, making it 432 by
// 960. A reference side below 1 counts as 1, which rules out dividing by zero.
float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    const Vector2 screen = ToVector2(Screen::Size());
    const float byWidth = screen.x / std::max(root.ReferenceSize.x, 1.0f);
    const float byHeight = screen.y / std::max(root.ReferenceSize.y, 1.0f);
    switch (root.Scaling) {
        case CanvasScaling::Expand: return std::min(byWidth, byHeight);
        case CanvasScaling::MatchWidth: return byWidth;
        case CanvasScaling::MatchHeight: return byHeight;
        default: return 1;
    }
}

Vector2 Canvas::WorldToScreen(Vector3 point) const {
    return (IsOverlay() ? point : Viewer()->WorldToScreenPoint(point)).XY();
}

std::optional<Vector2> Canvas::ScreenToLocal(const Transform& element, Vector2 point) const {
    const auto& axes = element.LocalToWorld().Columns;
    // The element's own x and y axes span the plane, so a tilted element is met where it really
    // lies.
    const Plane plane{Cross(axes[0].XYZ().Normalized(), axes[1].XYZ().Normalized()), element.Position()};
    const Ref<engine::Camera> viewer = Viewer();
    // This is a world canvas in a scene without a camera: it is no overlay, yet nothing sees it.
    if (!viewer && !IsOverlay()) return {};

    const Ray ray = viewer ? viewer->ScreenPointToRay(point) : Ray(ToVector3(point), Vector3::Forward);
    // Seen edge on, or scaled to nothing, an element has no point under the pointer.
    const float slope = Dot(plane.Normal, ray.Direction);
    if (std::abs(slope) < MinimumLength) return {};
    const float distance = Dot(plane.Point - ray.Origin, plane.Normal) / slope;
    // Behind the camera nothing can be pointed at. An overlay has no eye, so there an element at
    // negative z still counts.
    if (viewer && distance < 0) return {};
    return element.InverseTransformPoint(ray.PointAt(distance)).XY();
}

void Canvas::WhenCreated() {
    RectTransformOf(*this);
    GetSystem<CanvasSystem>().Add(*this);
    FollowMode();
}

void Canvas::FollowMode() {
    if (&RootCanvas() != this) return;
    // A world canvas keeps the size and place it was given. A camera canvas without a camera is
    // fitted as an overlay.
    if (Mode != CanvasMode::World) FitToScreen();
    if (Mode != CanvasMode::Overlay) CanvasRenderer::Of(*this).SortingOrder = SortOrder;
}

void Canvas::FitToScreen() {
    const Vector2 screen = ToVector2(Screen::Size());
    const Vector2 size = screen / ScaleFactor();
    RectTransform& rect = RectTransformOf(*this);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize(size);
    if (const Ref<engine::Camera> viewer = Viewer()) {
        const Transform& eye = viewer->GetTransform();
        // The canvas is scaled so that its height fills the view at that distance: a view 1.92
        // high and a canvas of 960 units give 0.002.
        const float viewHeight = 2 * viewer->HalfSizeAt(PlaneDistance).y;
        Place(eye.Position() + eye.Forward() * PlaneDistance, eye.Rotation(), viewHeight / size.y);
    } else {
        // World units are pixels here, so the centre sits at half the screen, and 540 units at a
        // factor of 2 cover 1080.
        Place(ToVector3(screen / 2), {}, ScaleFactor());
    }
}

// Writes only what differs, so that an idle canvas keeps the poses that its elements have worked out.
void Canvas::Place(Vector3 position, Quaternion rotation, float scale) {
    Transform& own = GetTransform();
    // Divides out the parent's scale: to appear at 2 below a parent scaled by 4, the canvas needs
    // 0.5.
    const Vector3 localScale = Unscale(Vector3::One * scale, own.Parent() ? own.Parent()->LossyScale() : Vector3::One);
    if (own.Position() != position || own.Rotation() != rotation) own.SetPositionAndRotation(position, rotation);
    if (own.LocalScale() != localScale) own.SetLocalScale(localScale);
}

}  // namespace engine
