#pragma once

#include "core/events/safe_event.h"

namespace vantric {

/// Counts how far a transform travels, and reports each time it has covered a set distance.
class DistancePassedTriggerController : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetTransform;
    /// 0 or less reports nothing.
    float TargetDistance = 2;
    /// Counted towards the next report.
    float CurrentDistance = 0;
    /// How much motion counts on each axis.
    engine::Vector3 DistanceAxisScale = engine::Vector3::One;
    /// The target's position.
    SafeEvent<engine::Vector3> OnDistancePassed;
    engine::SceneEvent<> OnDistancePassedSceneEvent;

    /// Motion while it is off is never counted.
    bool CanTrack() const { return _canTrack; }
    void SetCanTrack(bool canTrack);

private:
    void BeforeFirstFrame() override;
    void AfterFrame() override;
    bool IsReportDue() const;

    bool _canTrack = true;
    engine::Vector3 _lastPosition;

    ENGINE_CLASS(DistancePassedTriggerController, engine::Component)
};

}  // namespace vantric
