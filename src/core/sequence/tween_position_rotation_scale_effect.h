#pragma once

#include "core/sequence/tween_effect_base.h"
#include "engine/canvas/rect_transform.h"

namespace vantric {

/// Moves, turns and scales a transform from one marker to another. It follows an end marker that moves.
class TweenPositionRotationScaleEffect : public TweenEffectBase {
public:
    void SetTarget(engine::Ref<engine::Transform> target) { _targetTransform = target; }

private:
    void CustomExecute() override;
    void PreCRTCache() override;
    void ShowAt(float fraction) override { Show(BlendAt(fraction), fraction); }
    void ShowEnd() override { Show(BlendAt(1), _curve.Evaluate(1)); }

    void SnapToStart();
    void Show(float blend, float scaleCurveTime);
    engine::Quaternion RotationAt(float blend) const;
    // Both are local or in the world, as the step is set.
    engine::Vector3 PositionOf(const engine::Transform& marker) const;
    void MoveTarget(engine::Vector3 position);

    engine::Ref<engine::Transform> _targetTransform;
    engine::Ref<engine::Transform> _startTransform;
    engine::Ref<engine::Transform> _endTransform;
    // With `_useAnchoredPosition` these give the position; the transforms above still give rotation and scale.
    engine::Ref<engine::RectTransform> _targetTransformRect;
    engine::Ref<engine::RectTransform> _startTransformRect;
    engine::Ref<engine::RectTransform> _endTransformRect;
    bool _useCameraManagerTransformAsTarget = false;
    /// Angle by angle, without taking the short way round.
    bool _interpolateRotationInEuler = false;
    bool _useAnchoredPosition = false;
    bool _isPositionLocal = false;
    /// Whether `_scaleCurve` gives a uniform scale, in place of the markers'.
    bool _useCustomScaleCurve = false;
    engine::Curve _scaleCurve = engine::Curve::EaseInOut();

    engine::Vector3 _startPosition3;
    engine::Vector2 _startPosition2;
    engine::Quaternion _startRotationQuaternion;
    engine::Vector3 _startRotationEuler;
    engine::Vector3 _startScale;

    ENGINE_CLASS(TweenPositionRotationScaleEffect, TweenEffectBase)
};

}  // namespace vantric
