/*
 * PreCRTCache puts the target on the start marker and saves the start values. Show then blends
 * from those saved values to the end marker as it stands in that frame. Position goes through the
 * rectangles or the transforms, depending on _useAnchoredPosition, while rotation and scale go
 * through the transforms in both cases.
 */
#include "core/sequence/tween_position_rotation_scale_effect.h"

#include "core/services/camera_manager.h"

namespace vantric {

using engine::Lerp;
using engine::Quaternion;
using engine::Vector3;

ENGINE_DESCRIBE(TweenPositionRotationScaleEffect, SetTarget, _targetTransform, _startTransform, _endTransform,
                _targetTransformRect, _startTransformRect, _endTransformRect, _useCameraManagerTransformAsTarget,
                _interpolateRotationInEuler, _useAnchoredPosition, _isPositionLocal, _useCustomScaleCurve, _scaleCurve)

void TweenPositionRotationScaleEffect::CustomExecute() {
    // This must precede the base call, which leads to PreCRTCache and so to the first use of the
    // target. It replaces a target given through SetTarget.
    if (_useCameraManagerTransformAsTarget) _targetTransform = CameraManager::Instance()->CameraTransform;
    TweenEffectBase::CustomExecute();
}

void TweenPositionRotationScaleEffect::PreCRTCache() {
    // Without a duration the end is shown straight away, so the target is not moved to the start
    // first. The start values below are still needed, since Show blends from them.
    if (_duration > 0) SnapToStart();
    _startPosition3 = PositionOf(*_startTransform);
    // The rectangle is read only in anchored mode, so it may stay unset otherwise.
    _startPosition2 = _useAnchoredPosition ? _startTransformRect->AnchoredPosition() : engine::Vector2{};
    _startRotationQuaternion = _startTransform->Rotation();
    _startRotationEuler = _startRotationQuaternion.EulerAngles();
    _startScale = _startTransform->LocalScale();
}

void TweenPositionRotationScaleEffect::SnapToStart() {
    if (_useAnchoredPosition) {
        _targetTransformRect->SetAnchoredPosition(_startTransformRect->AnchoredPosition());
    } else {
        MoveTarget(PositionOf(*_startTransform));
    }
    // Rotation is in world space and scale is local, whatever _isPositionLocal says.
    _targetTransform->SetRotation(_startTransform->Rotation());
    _targetTransform->SetLocalScale(_startTransform->LocalScale());
}

void TweenPositionRotationScaleEffect::Show(float blend, float scaleCurveTime) {
    if (_useAnchoredPosition) {
        _targetTransformRect->SetAnchoredPosition(Lerp(_startPosition2, _endTransformRect->AnchoredPosition(), blend));
    } else {
        MoveTarget(Lerp(_startPosition3, PositionOf(*_endTransform), blend));
    }
    _targetTransform->SetRotation(RotationAt(blend));
    // A curve value of 1.5 gives a scale of 1.5 on all three axes, and the markers' scales are
    // ignored.
    _targetTransform->SetLocalScale(_useCustomScaleCurve ? Vector3::One * _scaleCurve.Evaluate(scaleCurveTime)
                                                         : Lerp(_startScale, _endTransform->LocalScale(), blend));
}

Quaternion TweenPositionRotationScaleEffect::RotationAt(float blend) const {
    // From 350 to 10 degrees on one axis, a blend of 0.5 gives 180 here, whereas Slerp passes
    // through 0.
    if (_interpolateRotationInEuler) return Quaternion::Euler(Lerp(_startRotationEuler, _endTransform->Euler(), blend));
    return engine::Slerp(_startRotationQuaternion, _endTransform->Rotation(), blend);
}

Vector3 TweenPositionRotationScaleEffect::PositionOf(const engine::Transform& marker) const {
    return _isPositionLocal ? marker.LocalPosition() : marker.Position();
}

void TweenPositionRotationScaleEffect::MoveTarget(Vector3 position) {
    if (_isPositionLocal) {
        _targetTransform->SetLocalPosition(position);
    } else {
        _targetTransform->SetPosition(position);
    }
}

}  // namespace vantric
