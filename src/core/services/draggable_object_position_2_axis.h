#pragma once

#include "core/services/interactive_objects.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon_renderer.h"

namespace vantric {

enum class DraggableObject2AxisType { XY, XZ, YZ };
ENGINE_ENUM(DraggableObject2AxisType, XY, XZ, YZ)

/// A body that follows the finger within limits, on the plane in which it stood when it was enabled.
class DraggableObjectPosition2AxisController : public DraggableObjectBase {
public:
    DraggableObject2AxisType AxisType() const { return _2axisType; }
    engine::Vector2 Axis1PositionLimits() const { return _axis1PositionLimits; }
    engine::Vector2 Axis2PositionLimits() const { return _axis2PositionLimits; }
    engine::Vector3 Position() const { return _rigidbody->Position(); }

    engine::Vector3 RayToAxisPlanePos(const engine::Ray& ray) const;
    static engine::Vector3 RayToTargetXPos(const engine::Ray& ray, float x);
    static engine::Vector3 RayToTargetYPos(const engine::Ray& ray, float y);
    static engine::Vector3 RayToTargetZPos(const engine::Ray& ray, float z);
    engine::Vector3 ClampPosition(engine::Vector3 position) const;

    // The body moves at the next physics step.
    void SetPosition(engine::Vector3 position) { _rigidbody->MovePosition(ClampPosition(position)); }
    void OffsetPosition(engine::Vector3 offset) { SetPosition(Position() + offset); }

protected:
    void DragStartCustom(const engine::Ray& ray) override { DragUpdateCustom(ray); }
    void DragUpdateCustom(const engine::Ray& ray) override { SetPosition(RayToAxisPlanePos(ray)); }
    void DragStopCustom(const engine::Ray& ray) override { DragUpdateCustom(ray); }

private:
    void WhenEnabled() override { _initialPosition = Position(); }

    engine::Ref<engine::Rigidbody> _rigidbody;
    DraggableObject2AxisType _2axisType = DraggableObject2AxisType::XY;
    engine::Vector2 _axis1PositionLimits{-10, 10};
    engine::Vector2 _axis2PositionLimits{-10, 10};
    engine::Vector3 _initialPosition;

    ENGINE_CLASS(DraggableObjectPosition2AxisController, DraggableObjectBase)
};

/// Shows the rail of the draggable above it, from its lower limits to its upper ones, as a line or a stretched mesh.
class DraggableObjectPosition2AxisView : public engine::Component {
public:
    /// Lays the rail out. It runs when the view is created.
    void Setup();
    void OnSlowdownStarted() { ShowRail(true); }
    void OnSlowdownFinished() { ShowRail(false); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void ShowRail(bool isShown);
    engine::Vector3 RailPoint(float first, float second) const;

    engine::Ref<DraggableObjectPosition2AxisController> _controller;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::Transform> _transform;
    bool _useLineRenderer = true;
    float _width = 0.2f;
    /// The rail's coordinate on the axis that is not moved along.
    float _offset = 0.01f;
    bool _enabledOnlyInSlowdown = true;
    float _tilingPerUnitFactor = 4;
    float _length = 0;
    engine::Ref<engine::Material> _materialInstance;

    ENGINE_CLASS(DraggableObjectPosition2AxisView, engine::Component)
};

}  // namespace vantric
