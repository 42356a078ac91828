#pragma once

#include "core/events/safe_event.h"
#include "core/events/value_events.h"
#include "engine/canvas/rect_transform.h"

namespace vantric {

/// Carries its element from a start to an end over a duration along a curve. Each enabling starts a run. Start and
/// end are read again every frame, so it follows moving transforms.
class GenericPositioningController : public engine::Component {
public:
    /// Whether it moves and reads rect transforms, or plain ones.
    bool IsScreenSpace = true;
    bool UseScaledTime = true;
    /// In seconds.
    float Duration = 1;
    /// From the run's progress to the share of the way, clamped to 0..1.
    engine::Curve PositionLerpCurve = engine::Curve::EaseInOut();
    /// Seconds into the run.
    float _currentDuration = 0;
    /// May pass 1 in the run's last frame, before the final 1.
    FloatEvent OnCurrentNormalizedDurationFactorChanged;
    engine::SceneEvent<> OnStarted;
    SafeEvent<engine::Ref<GenericPositioningController>> OnStartedWithSelfReference;
    engine::SceneEvent<> OnCompleted;
    SafeEvent<engine::Ref<GenericPositioningController>> OnCompletedWithSelfReference;
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::RectTransform> MyRectTransform;

    bool UseStartTransform = false;
    engine::Ref<engine::RectTransform> StartRectTransform;
    engine::Ref<engine::Transform> StartTransform;
    engine::Vector3 StartPosition;
    /// Added to the start transform's position.
    engine::Vector3 StartPositionOffset;
    bool UseEndTransform = false;
    engine::Ref<engine::RectTransform> EndRectTransform;
    engine::Ref<engine::Transform> EndTransform;
    engine::Vector3 EndPosition;
    /// Added to the end transform's position.
    engine::Vector3 EndPositionOffset;
    /// Without an end transform, the end is the start plus `DeltaPositionOffset`, rather than `EndPosition`.
    bool UseOffsetFromStart = false;
    engine::Vector3 DeltaPositionOffset;

    /// The run's progress; 1 once a run of no duration has begun.
    float CurrentNormalizedDurationFactor() const;

    /// Ends the run at once, at its end.
    void Complete();
    /// Places the element at the share `t` of the run.
    virtual void UpdatePosition(float t);

private:
    void WhenEnabled() override;
    engine::Routine CRT();
    void Finish();
    engine::Vector3 StartPoint() const;
    engine::Vector3 EndPoint(engine::Vector3 start) const;

    ENGINE_CLASS(GenericPositioningController, engine::Component)
};

}  // namespace vantric
