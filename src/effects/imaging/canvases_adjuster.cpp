/*
 * Moves overlay canvases in front of a camera and later puts them back, through static methods
 * that share per-world lists. Forcing adds one entry per switched canvas to four parallel lists;
 * restoring reads them by the same index and empties them. The canvas list is cached, so call
 * Setup to pick up canvases created since.
 */
#include "effects/imaging/canvases_adjuster.h"

namespace vantric {

namespace {

/// How far in front of the near plane a switched canvas stands, as a share of the near plane's distance.
constexpr float NearPlaneMargin = 1.1f;

}  // namespace

void CanvasesAdjuster::Setup() {
    allCanvases = engine::FindAll<engine::Canvas>(engine::Inactive::Include);
    _isSetUp = true;
}

void CanvasesAdjuster::SetupIfNecessary() {
    // An empty list has nothing gone, so _isSetUp is what tells it from one not yet made.
    const bool isAnyGone = std::ranges::any_of(*allCanvases, [](const auto& canvas) { return !canvas; });
    if (!_isSetUp || isAnyGone) Setup();
}

bool CanvasesAdjuster::AnyOverlayCameras() {
    SetupIfNecessary();
    return std::ranges::any_of(*allCanvases,
                               [](const auto& canvas) { return canvas->Mode == engine::CanvasMode::Overlay; });
}

void CanvasesAdjuster::ForceCameraRenderMode(engine::Ref<engine::Camera> camera) {
    SetupIfNecessary();
    for (const auto& canvas : *allCanvases) {
        // A switched canvas is no longer in overlay mode, so a second call skips it here.
        if (canvas->Mode != engine::CanvasMode::Overlay) continue;
        _recordedCanvases->push_back(canvas);
        canvasModified->push_back(true);
        originalRenderCameras->push_back(canvas->Camera);
        originalCanvasPlaneDistances->push_back(canvas->PlaneDistance);
        canvas->Mode = engine::CanvasMode::Camera;
        // A near plane at 0.3 puts the canvas at 0.33, just beyond the clipping distance.
        canvas->PlaneDistance = camera->NearClip * NearPlaneMargin;
        canvas->Camera = camera;
    }
}

void CanvasesAdjuster::RestoreOriginalRenderModes() {
    for (size_t i = 0; i < _recordedCanvases->size(); ++i) {
        const auto& canvas = (*_recordedCanvases)[i];
        if (!canvas || !(*canvasModified)[i]) continue;
        canvas->Camera = (*originalRenderCameras)[i];
        canvas->PlaneDistance = (*originalCanvasPlaneDistances)[i];
        canvas->Mode = engine::CanvasMode::Overlay;
    }
    // All four lists must be cleared together, or their indices would no longer match.
    _recordedCanvases->clear();
    canvasModified->clear();
    originalRenderCameras->clear();
    originalCanvasPlaneDistances->clear();
}

}  // namespace vantric
