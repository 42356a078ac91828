/*
 * The controller projects the finger's ray onto an axis plane, clamps the point and moves its
 * rigidbody there; start, update and stop of a drag all take this path. The view reads the
 * controller's axes and limits to lay out a rail between the two limit corners. Its Setup has to
 * run before it is enabled, since the texture tiling uses the length measured there.
 */
#include "core/services/draggable_object_position_2_axis.h"

#include "core/util/axis_plane.h"

namespace vantric {

using engine::Ray;
using engine::Vector3;

ENGINE_DESCRIBE(DraggableObjectPosition2AxisController, ENGINE_OWN(_rigidbody), _2axisType, _axis1PositionLimits,
                _axis2PositionLimits, AxisType, Axis1PositionLimits, Axis2PositionLimits, Position, ClampPosition,
                OffsetPosition)
ENGINE_DESCRIBE(DraggableObjectPosition2AxisView, _controller, ENGINE_OWN_OR_CHILD(_lineRenderer),
                ENGINE_OWN_OR_CHILD(_meshRenderer), ENGINE_OWN(_transform), _useLineRenderer, _width, _offset,
                _enabledOnlyInSlowdown, _tilingPerUnitFactor, _length, Setup, OnSlowdownStarted, OnSlowdownFinished)

namespace {

/// The two axes that span a plane, and the one that stands on it.
struct PlaneAxes {
    int First;
    int Second;
    int Normal;
};

// The order of First and Second decides which limits apply: for XZ, the axis 1 limits bound x and
// the axis 2 limits bound z.
PlaneAxes AxesOf(DraggableObject2AxisType plane) {
    if (plane == DraggableObject2AxisType::XZ) return {AxisX, AxisZ, AxisY};
    if (plane == DraggableObject2AxisType::YZ) return {AxisY, AxisZ, AxisX};
    return {AxisX, AxisY, AxisZ};
}

}  // namespace

Vector3 DraggableObjectPosition2AxisController::RayToAxisPlanePos(const Ray& ray) const {
    const int normal = AxesOf(_2axisType).Normal;
    // The plane keeps the coordinate the body had when enabled: on XZ, a body enabled at y = 2 is
    // dragged at y = 2.
    return PointOnAxisPlane(ray, normal, _initialPosition[normal]);
}

Vector3 DraggableObjectPosition2AxisController::RayToTargetXPos(const Ray& ray, float x) {
    return PointOnAxisPlane(ray, AxisX, x);
}

Vector3 DraggableObjectPosition2AxisController::RayToTargetYPos(const Ray& ray, float y) {
    return PointOnAxisPlane(ray, AxisY, y);
}

Vector3 DraggableObjectPosition2AxisController::RayToTargetZPos(const Ray& ray, float z) {
    return PointOnAxisPlane(ray, AxisZ, z);
}

// The normal coordinate passes through unchanged. On XZ with limits of -10 and 10, (12, 3, -4)
// becomes (10, 3, -4).
Vector3 DraggableObjectPosition2AxisController::ClampPosition(Vector3 position) const {
    const PlaneAxes axes = AxesOf(_2axisType);
    position[axes.First] = engine::Clamp(position[axes.First], _axis1PositionLimits.x, _axis1PositionLimits.y);
    position[axes.Second] = engine::Clamp(position[axes.Second], _axis2PositionLimits.x, _axis2PositionLimits.y);
    return position;
}

void DraggableObjectPosition2AxisView::WhenCreated() {
    if (!_controller) _controller = GetComponentInParent<DraggableObjectPosition2AxisController>();
    Setup();
}

void DraggableObjectPosition2AxisView::WhenEnabled() {
    // Without this flag the rail is neither hidden nor tiled here.
    if (!_enabledOnlyInSlowdown) return;
    ShowRail(false);
    if (!_meshRenderer) return;
    _materialInstance = _meshRenderer->OwnMaterial();
    // Tiling grows with the length so that the pattern keeps its size: 5 units at a factor of 4
    // give 20 repeats.
    _materialInstance->SetTextureScale("_MainTex", {_length * _tilingPerUnitFactor, 1});
}

void DraggableObjectPosition2AxisView::Setup() {
    if (!_controller || (_useLineRenderer && !_lineRenderer)) return;
    const Vector3 start = RailPoint(_controller->Axis1PositionLimits().x, _controller->Axis2PositionLimits().x);
    const Vector3 end = RailPoint(_controller->Axis1PositionLimits().y, _controller->Axis2PositionLimits().y);
    _length = engine::Distance(start, end);
    if (_useLineRenderer) {
        // The limits are world coordinates, so the line must not be moved by its own transform.
        _lineRenderer->UseWorldSpace = true;
        _lineRenderer->Positions = {start, end};
    } else {
        // The object sits at the start with its z axis along the rail, so scaling z by the length
        // stretches the mesh towards the end.
        _transform->SetPositionAndRotation(start, engine::Quaternion::LookRotation(end - start));
        _transform->SetLocalScale({_width, 1, _length});
    }
}

void DraggableObjectPosition2AxisView::ShowRail(bool isShown) {
    if (_lineRenderer) _lineRenderer->SetEnabled(isShown);
    if (_meshRenderer) _meshRenderer->SetEnabled(isShown);
}

Vector3 DraggableObjectPosition2AxisView::RailPoint(float first, float second) const {
    const PlaneAxes axes = AxesOf(_controller->AxisType());
    Vector3 point;
    point[axes.First] = first;
    point[axes.Second] = second;
    // The offset is a world coordinate of its own, not a distance from the body.
    point[axes.Normal] = _offset;
    return point;
}

}  // namespace vantric
