#pragma once

#include "engine/render/guides.h"
#include "geometry/curves/abstract_movement_controllable.h"

namespace vantric {

/// Measures the polyline through transforms, and answers where a distance along it lies.
class LinearPathSampler : public engine::Component, public engine::GuideSource {
public:
    std::vector<engine::Ref<engine::Transform>> TransformList;
    float TotalLength = 0;
    std::vector<float> LengthPerSegmentList;
    std::vector<engine::Vector3> PositionsPerPointList;

    bool CanDrawGizmos = true;
    bool CanDrawGizmosAlways = false;
    engine::Color GizmoColor = engine::Color::Yellow;
    float GizmoRadius = 0.5f;
    float GizmoT = 0;

    /// Records where the transforms are now.
    void CalculateLength();
    // A single point has no forward. Without any recorded point these throw.
    void GetPositionForwardFromLength(float pathLength, engine::Vector3& position, engine::Vector3& forward) const;
    void GetPositionForwardFromT(float t, engine::Vector3& position, engine::Vector3& forward) const;

private:
    void DrawGuides(bool isSelected) override;

    ENGINE_CLASS(LinearPathSampler, engine::Component)
};

/// Moves something along a linear path at an even speed.
class LinearPathController : public engine::Component {
public:
    engine::Ref<vantric::LinearPathSampler> LinearPathSampler;
    engine::Ref<AbstractMovementControllable> Controllable;
    float UnitSpeed = 5;
    float TSpeedFactor = 1;
    bool CanUpdate = false;
    /// The fraction of the path per second.
    float TSpeed = 0.1f;
    float TCurrent = 0;

    /// Goes to the start and sets off.
    void Setup();
    void SetTSpeedFactor(float t) { TSpeedFactor = t; }

private:
    void EachFrame() override;
    void UpdatePosition();

    ENGINE_CLASS(LinearPathController, engine::Component)
};

}  // namespace vantric
