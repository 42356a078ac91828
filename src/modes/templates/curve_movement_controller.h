#pragma once

#include "core/events/safe_event.h"
#include "engine/physics/rigidbody.h"
#include "geometry/curves/distance_table.h"
#include "modes/templates/track_level_builder.h"

namespace vantric {

/// Runs a body along a level's ribbon at an even speed, and lets input move it sideways within limits.
/// At the track's end it runs out straight ahead, and slows to a stop.
class GenericCurveMovementController : public engine::Component {
public:
    engine::SceneEvent<> OnStopped;
    /// The run-out is over.
    engine::SceneEvent<> OnReachTrackEnd;
    /// The fraction of the track.
    SafeEvent<float> OnProgressChanged;
    /// While slowing: the speed as a share of `UnitSpeed`.
    SafeEvent<float> OnMovementSpeedFactorChanged;

    float InitialUnitSpeed() const { return _initialUnitSpeed; }
    float UnitSpeed() const { return _unitSpeed; }
    void SetUnitSpeed(float speed) { _unitSpeed = speed; }
    bool CanUpdate() const { return _canUpdate; }
    void SetCanUpdate(bool canUpdate) { _canUpdate = canUpdate; }
    float XCurrent() const { return _xCurrent; }
    void SetXCurrent(float x) { _xCurrent = engine::Clamp(x, _xLimits.x, _xLimits.y); }
    float DistanceCurrent() const { return _distanceCurrent; }

    /// Starts a run from the track's start. The builder's own set-up comes first.
    void Setup(engine::Ref<TrackLevelBuilder> levelController);
    /// Also lets a runner that was held move on.
    void MoveDeltaXLocal(float xDelta);
    /// Jumps along the track, without reporting progress.
    void UpdateToDistance(float newDistance);
    void Stop();

private:
    void EachFrame() override;
    void Run();
    void RunOut();
    /// Reports the factor too, once it slows.
    float RunOutSpeed();
    void SetDistance(float distance);
    void PlaceOnTrack();
    void PlaceBeyondEnd();
    void PlaceBody(engine::Vector3 position, engine::Vector3 forward);
    BezierSegment3DMeshGenerator& Ribbon() const { return *_levelController->MeshGenerator; }

    engine::Ref<engine::Rigidbody> _myRigidbody;
    engine::Ref<engine::Transform> _myTransform;
    /// Kept on the track's middle, and turned along it.
    engine::Ref<engine::Transform> _curveAlignedTransformCenteredPosition;
    /// Only turned along the track.
    engine::Ref<engine::Transform> _curveAlignedTransformRotation;
    float _xDeltaFactor = 8;
    engine::Vector2 _xLimits{-2.5f, 2.5f};
    float _initialUnitSpeed = 10;
    float _unitSpeed = 10;
    /// Has no effect: steering always works.
    bool _canSwerveAfterFinishLine = true;
    bool _isMovingForwardAfterFinishLine = false;
    float _movementSpeedAfterFinishLine = 10;
    // Seconds of the run-out at full speed, and then of slowing.
    float _movementTimeAfterFinishLineConstant = 0;
    float _movementTimeAfterFinishLineSlowdownToStop = 0;
    bool _canMove = false;
    bool _canUpdate = false;
    engine::Ref<TrackLevelBuilder> _levelController;
    float _xCurrent = 0;
    float _tCurrent = 0;
    float _currentMovementTimeAfterFinishLine = 0;
    /// How far it has run out.
    float _postFinishLineForward = 0;
    float _tSpeedFactor = 1;
    float _distanceCurrent = 0;
    int _sampleCount = 100;
    DistanceTable _tLengthList;

    ENGINE_CLASS(GenericCurveMovementController, engine::Component)
};

}  // namespace vantric
