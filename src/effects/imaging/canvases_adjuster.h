#pragma once

#include "engine/canvas/canvas.h"
#include "engine/engine.h"

namespace vantric {

/// Makes every overlay canvas of the scene draw through a camera for a while, so that the camera's image effects
/// cover the interface too, and puts them back.
class CanvasesAdjuster {
public:
    /// A new array of A's elements followed by B's.
    template <class T>
    static std::vector<T> CombineWith(const std::vector<T>& arrayA, const std::vector<T>& arrayB) {
        std::vector<T> combined = arrayA;
        combined.insert(combined.end(), arrayB.begin(), arrayB.end());
        return combined;
    }

    static bool AnyOverlayCameras();
    /// Switches each overlay canvas to the camera, just in front of its near plane, and records how it was. A
    /// canvas already switched keeps its first record.
    static void ForceCameraRenderMode(engine::Ref<engine::Camera> camera);
    /// Puts back the canvases that were switched, if they still exist; once.
    static void RestoreOriginalRenderModes();
    /// Lists the canvases anew when they were never listed or one of them is gone.
    static void SetupIfNecessary();
    /// Lists every canvas of the scene, inactive ones included, top object by top object.
    static void Setup();

private:
    using Canvases = std::vector<engine::Ref<engine::Canvas>>;

    static inline engine::PerWorld<Canvases> allCanvases;
    static inline engine::PerWorld<bool> _isSetUp{false};
    // The records of the switched canvases, in step with `_recordedCanvases`, so that they stay with their canvases
    // when the list is made anew.
    static inline engine::PerWorld<Canvases> _recordedCanvases;
    static inline engine::PerWorld<std::vector<bool>> canvasModified;
    static inline engine::PerWorld<std::vector<engine::Ref<engine::Camera>>> originalRenderCameras;
    static inline engine::PerWorld<std::vector<float>> originalCanvasPlaneDistances;
};

}  // namespace vantric
