#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace engine {

/// Where a canvas is: over the picture, filling a camera's view at some distance, or anywhere in the world.
enum class CanvasMode { Overlay, Camera, World };
ENGINE_ENUM(CanvasMode, Overlay, Camera, World)

/// How a canvas that fills the screen is scaled. `Expand` shows at least the reference size on both axes.
enum class CanvasScaling { Expand, MatchWidth, MatchHeight, ConstantPixels };
ENGINE_ENUM(CanvasScaling, Expand, MatchWidth, MatchHeight, ConstantPixels)

/// Shows the graphics on and below its object, in hierarchy order. Disabled, it neither draws nor takes input.
/// On an overlay, world positions are screen pixels. A canvas inside another takes its mode from the outermost.
class Canvas : public BuiltInComponent {
public:
    CanvasMode Mode = CanvasMode::Overlay;
    CanvasScaling Scaling = CanvasScaling::Expand;
    Vector2 ReferenceSize{540, 960};
    /// Sees a camera or world canvas; the main camera when empty.
    Ref<engine::Camera> Camera;
    float PlaneDistance = 1;
    /// Higher is in front. An inner canvas's counts only with `OverrideSorting`.
    int SortOrder = 0;
    bool OverrideSorting = false;

    /// The outermost canvas at or above this one.
    const Canvas& RootCanvas() const;
    /// The camera that sees it; empty on an overlay, which a camera canvas is while the scene has no camera.
    Ref<engine::Camera> Viewer() const;
    bool IsOverlay() const { return RootCanvas().Mode != CanvasMode::World && !Viewer(); }
    /// Pixels for each unit of a canvas that fills the screen.
    float ScaleFactor() const;

    // Between the world and the screen, for points of this canvas.
    Vector2 WorldToScreen(Vector3 point) const;
    /// Where a screen point falls on the plane of an element, in that element's space.
    std::optional<Vector2> ScreenToLocal(const Transform& element, Vector2 point) const;

private:
    friend class CanvasSystem;

    void WhenCreated() override;
    /// An outermost canvas takes the place and the means of drawing that its mode calls for.
    void FollowMode();
    void FitToScreen();
    void Place(Vector3 position, Quaternion rotation, float scale);

    ENGINE_CLASS(Canvas, BuiltInComponent)
};

/// Fades and locks everything on and below its object. Nested groups combine.
class CanvasGroup : public BuiltInComponent {
public:
    bool Interactable = true;
    /// Independent of the alpha: an invisible group still takes hits.
    bool TakesHits = true;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

private:
    float _alpha = 1;

    ENGINE_CLASS(CanvasGroup, BuiltInComponent)
};

}  // namespace engine
