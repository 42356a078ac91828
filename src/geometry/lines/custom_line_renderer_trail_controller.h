#pragma once

#include "geometry/lines/custom_line_renderer.h"

namespace vantric {

/// Leaves a trail of bounded length on the ground behind a moving transform.
class CustomLineRendererTrailController : public engine::Component {
public:
    engine::Ref<engine::Transform> TrackingTransform;
    engine::Ref<CustomLineRenderer> CLR;
    float MinDistance = 0.1f;
    int VertexLimitBeforeClear = 256;
    int VertexLimitToClearTo = 128;
    bool UseRight = false;
    /// Else it runs in each physics step.
    bool UseLateUpdate = true;
    bool UseCustomYPosition = true;
    float CustomYPosition = 0.01f;

    void Clear();
    engine::Vector3 GetTrackingPosition() const;
    void CustomUpdate();

private:
    void BeforeFirstFrame() override { Clear(); }
    void EachPhysicsStep() override;
    void AfterFrame() override;

    engine::Vector3 _lastPosition;

    ENGINE_CLASS(CustomLineRendererTrailController, engine::Component)
};

}  // namespace vantric
