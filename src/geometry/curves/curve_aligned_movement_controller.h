#pragma once

#include "geometry/curves/abstract_movement_controllable.h"
#include "geometry/curves/bezier_segment_3d_mesh_generator.h"
#include "geometry/curves/distance_table.h"

namespace vantric {

/// Moves something along the track, with a sideways offset that input steers.
class CurveAlignedMovementController : public engine::Component {
public:
    /// `TSpeed` advances the fraction at the rate that Setup found, `TDistance` at the rate that `UnitSpeed` gives
    /// now. Only `PresampledDistance` keeps an even speed within a segment.
    enum class UpdateModeType { TSpeed, TDistance, PresampledDistance };

    engine::Ref<BezierSegment3DMeshGenerator> MeshGenerator;
    engine::Ref<AbstractMovementControllable> Controllable;
    float XDeltaFactor = 2;
    engine::Vector2 XLimits{-2.5f, 2.5f};
    float UnitSpeed = 10;
    bool CanUpdate = false;
    UpdateModeType UpdateMode = UpdateModeType::PresampledDistance;
    /// The fraction of the track per second.
    float TSpeed = 0.1f;
    float TSpeedFactor = 1;
    float XCurrent = 0;
    float TCurrent = 0;
    /// Along the normal.
    float YCurrent = 0;
    float DistanceCurrent = 0;
    int SampleCount = 100;

    /// Goes to the start and sets off.
    void Setup();
    void SetTSpeedFactor(float t) { TSpeedFactor = t; }
    void MoveDeltaXLocal(float xDelta);
    void UpdatePosition();
    void PresampleDistances();
    float GetTForDistance(float distance) const { return _distances.FractionAt(distance); }

private:
    void EachFrame() override;
    void Advance(float seconds);

    DistanceTable _distances;

    ENGINE_CLASS(CurveAlignedMovementController, engine::Component)
};

ENGINE_ENUM(CurveAlignedMovementController::UpdateModeType, TSpeed, TDistance, PresampledDistance)

}  // namespace vantric
